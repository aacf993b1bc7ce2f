/*
 * Paints a gold die turning about a leaning axis, as an orthographic view of a unit cube.
 * PaintSpinningDie builds one rotation from a fixed tilt about x and a turn about kSpinAxis. For
 * each of the six faces it rotates the outward normal, skips faces turned away, and lights the
 * rest with a diffuse and a specular term. Each visible face goes through an affine map from its
 * own square onto the picture, so its outline and pips are drawn in face coordinates. The
 * painter's state is saved and restored around the drawing.
 */
#include "ui/widgets/spinning_die.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tavu {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

constexpr double kView = 1.9;    // half the picture's width, in half edges of the cube
constexpr double kTilt = -24.0;  // degrees the spin axis leans towards the viewer
// Need not be unit length, since Rotation normalises it.
constexpr Vector kSpinAxis = {0.25, 1.0, 0.35};
// Normalised before use, like the spin axis.
constexpr Vector kLight = {-0.45, 0.6, 0.66};
// In face units, where a face spans -1 to 1. Neighbouring pips are at least 0.5 apart, so at this
// radius they never touch.
constexpr double kPipRadius = 0.21;
constexpr QRgb kGold = 0xe0ac2c;
constexpr QRgb kPip = 0x462808;

struct PipPlace {
  double u;
  double v;
};

// The pips of each face value, in the face's own coordinates (-1 to 1).
constexpr std::array<std::array<PipPlace, 6>, 7> kPips = {{
    {},
    {{{0, 0}}},
    {{{-0.5, -0.5}, {0.5, 0.5}}},
    {{{-0.5, -0.5}, {0, 0}, {0.5, 0.5}}},
    {{{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}}},
    {{{-0.5, -0.5}, {0.5, -0.5}, {0, 0}, {-0.5, 0.5}, {0.5, 0.5}}},
    {{{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0}, {0.5, 0}, {-0.5, 0.5}, {0.5, 0.5}}},
}};

struct Face {
  int axis;   // 0, 1, 2 for x, y, z
  int sign;   // +1 or -1
  int value;  // opposite faces sum to seven
};
// Values 1 and 6 lie on z, 2 and 5 on x, and 3 and 4 on y.
constexpr std::array<Face, 6> kFaces = {
    {{2, 1, 1}, {2, -1, 6}, {0, 1, 2}, {0, -1, 5}, {1, 1, 3}, {1, -1, 4}}};

Vector Normalised(const Vector& v) {
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return {v[0] / length, v[1] / length, v[2] / length};
}

double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Matrix Multiply(const Matrix& a, const Matrix& b) {
  // Value-initialised to zeros so each sum starts from 0.
  Matrix product{};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j)
      for (std::size_t k = 0; k < 3; ++k) product[i][j] += a[i][k] * b[k][j];
  return product;
}

// Each row of the matrix dotted with the vector, giving m times v.
Vector Apply(const Matrix& m, const Vector& v) { return {Dot(m[0], v), Dot(m[1], v), Dot(m[2], v)}; }

// Rotation by an angle about an axis (Rodrigues' formula).
Matrix Rotation(const Vector& axis, double angle) {
  const auto [x, y, z] = Normalised(axis);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // t is 1 - cos, the weight of the part along the axis; at angle 0 the matrix is the identity.
  const double t = 1 - c;
  return {{{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
           {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
           {t * x * z - s * y, t * y * z + s * x, t * z * z + c}}};
}

Vector UnitAlong(int axis, double length) {
  Vector v{0, 0, 0};
  // The length may be negative: a face sign of -1 gives the axis pointing the other way.
  v[static_cast<std::size_t>(axis)] = length;
  return v;
}

QColor Scaled(QRgb colour, double factor, double added = 0) {
  // Each channel is scaled, offset and clamped to 0 .. 255: a channel of 200 at factor 0.5 plus 20
  // gives 120, and 255 at factor 1.2 stays 255.
  auto channel = [&](int value) { return std::clamp(static_cast<int>(value * factor + added), 0, 255); };
  return {channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour))};
}

// A face of the cube seen from the front, as an affine map from its own (u, v) square
// onto the picture.
QTransform FaceOnPicture(const Matrix& spin, const Face& face, const QPointF& centre, double scale) {
  std::array<int, 2> inPlane{};
  // Collects the two axes other than the face's normal, in increasing order, as the face's u and v
  // directions.
  for (int axis = 0, n = 0; axis < 3; ++axis)
    if (axis != face.axis) inPlane[static_cast<std::size_t>(n++)] = axis;
  // The face centre lies one unit from the cube centre along its signed axis, here after rotation.
  const Vector middle = Apply(spin, UnitAlong(face.axis, face.sign));
  const Vector u = Apply(spin, UnitAlong(inPlane[0], 1));
  const Vector v = Apply(spin, UnitAlong(inPlane[1], 1));
  // The picture's y runs down where the cube's runs up.
  return {u[0] * scale,
          -u[1] * scale,
          v[0] * scale,
          -v[1] * scale,
          centre.x() + middle[0] * scale,
          centre.y() - middle[1] * scale};
}

void PaintFace(QPainter& painter, const QTransform& onPicture, const Face& face, double diffuse,
               double specular, double edgeWidth) {
  // Brightness runs from 0.3 when unlit to 0.92 when fully lit, and the specular term adds up to
  // about 77 to each channel.
  const QColor gold = Scaled(kGold, 0.3 + 0.62 * diffuse, 255 * 0.3 * specular);
  // The edge is the same shade at 60 percent, a little darker than the face.
  painter.setPen(QPen(Scaled(kGold, (0.3 + 0.62 * diffuse) * 0.6), edgeWidth, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
  painter.setBrush(gold);
  // The face's square from -1 to 1, mapped to a parallelogram on the picture.
  painter.drawPolygon(onPicture.map(QPolygonF(QRectF(-1, -1, 2, 2))));
  painter.setPen(Qt::NoPen);
  // Pips darken with the face: the factor is 0.45 with no light and 0.99 when fully lit.
  painter.setBrush(Scaled(kPip, 0.9 * (0.5 + 0.6 * diffuse)));
  // A face of value n holds n pips.
  const auto& pips = kPips[static_cast<std::size_t>(face.value)];
  // Only the first value entries of the row are drawn, so its unused zero places are never read.
  for (std::size_t i = 0; i < static_cast<std::size_t>(face.value); ++i) {
    const PipPlace& pip = pips[i];
    QPainterPath circle;
    // The circle is built in face units and then mapped, so it becomes an ellipse on a tilted
    // face.
    circle.addEllipse(QPointF(pip.u, pip.v), kPipRadius, kPipRadius);
    painter.drawPath(onPicture.map(circle));
  }
}

}  // namespace

void PaintSpinningDie(QPainter& painter, const QRectF& area, double turn) {
  // The turn is applied first and the tilt after, so the die spins about its own axis and the
  // whole is then leaned towards the viewer. A turn of 1 is a full revolution, so turns 0 and 1
  // give the same picture.
  const Matrix spin = Multiply(Rotation({1, 0, 0}, kTilt * std::numbers::pi / 180),
                               Rotation(kSpinAxis, 2 * std::numbers::pi * turn));
  // Fits the cube to the shorter side: a 76-pixel square gives 76 / 2 / 1.9 = 20, so a face's half
  // edge spans 20 pixels.
  const double scale = std::min(area.width(), area.height()) / 2 / kView;
  const Vector light = Normalised(kLight);
  // The half vector between the light and the viewer along +z, used for the highlight.
  const Vector half = Normalised({light[0], light[1], light[2] + 1});
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const Face& face : kFaces) {
    const Vector normal = Apply(spin, UnitAlong(face.axis, face.sign));
    // Only faces whose rotated normal points towards the viewer are drawn. On a convex cube no
    // visible face hides another, so drawing order does not matter.
    if (normal[2] <= 1e-6) continue;  // turned away from the viewer
    const double diffuse = std::max(0.0, Dot(normal, light));
    // Raised to the 24th power, so the highlight shows only when a face nearly faces the half
    // vector.
    const double specular = std::pow(std::max(0.0, Dot(normal, half)), 24);
    // Edges are 8 percent of the scale, so they grow with the picture.
    PaintFace(painter, FaceOnPicture(spin, face, area.center(), scale), face, diffuse, specular,
              scale * 0.08);
  }
  painter.restore();
}

}  // namespace tavu
