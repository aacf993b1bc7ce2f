#include "ui/widgets/plain_text.h"

#include <QTextDocument>
#include <algorithm>
#include <string>
#include <string_view>

#include "core/text/outside_text.h"

namespace tavu {
namespace {

// `whiteSpace` is the CSS white-space that keeps the text's own spaces and line breaks.
QString Literal(const QString& outside, QLatin1String whiteSpace) {
  QString text = NeutralisedText(outside);
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style=\"white-space:") + whiteSpace + QStringLiteral("\">") +
         text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace

QString NeutralisedText(const QString& outside) {
  // Below U+00AD, the first format character, there is nothing to neutralise.
  if (std::all_of(outside.cbegin(), outside.cend(), [](QChar c) { return c.unicode() < 0xAD; }))
    return outside;
  const QByteArray utf8 = outside.toUtf8();
  const std::string shown =
      NeutraliseFormatCharacters(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString ShownPlain(const QString& outside) { return Literal(outside, QLatin1String("pre-wrap")); }

QString PlainToolTip(const QString& outside) { return Literal(outside, QLatin1String("pre")); }

QString ShownAsTitle(const QString& outside) {
  QString title = NeutralisedText(outside);
  title.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return title;
}

}  // namespace tavu
