#include "ui/widgets/plain_text.h"

#include <QTextDocument>
#include <algorithm>

#include "core/text/outside_text.h"

namespace tavu {

QString NeutralisedText(const QString& outside) {
  // Below U+00AD, the first format character, there is nothing to neutralise.
  if (std::all_of(outside.cbegin(), outside.cend(), [](QChar c) { return c.unicode() < 0xAD; }))
    return outside;
  const QByteArray utf8 = outside.toUtf8();
  const std::string shown = NeutraliseFormatCharacters(std::string_view(utf8.constData(), utf8.size()));
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

QString ShownPlain(const QString& outside) {
  const QString text = NeutralisedText(outside);
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString ShownAsTitle(const QString& outside) {
  QString title = NeutralisedText(outside);
  title.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return title;
}

}  // namespace tavu
