// Outside text as tooltips, labels and message boxes show it: whatever markup it holds
// renders as the very characters it is, ordinary text is left exactly as it was, and
// format characters are neutralised.
#include <QLabel>
#include <QTest>
#include <QTextDocument>

#include "ui/widgets/plain_text.h"

using namespace tavu;

namespace {

// What a tooltip or a label in its automatic format shows of a text.
QString Rendered(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

}  // namespace

class TestPlainText : public QObject {
  Q_OBJECT

 private slots:
  void shownPlain_rendersLiterally_data() {
    QTest::addColumn<QString>("outside");
    QTest::newRow("image") << QStringLiteral("<img src=\"/dev/zero\">");
    QTest::newRow("font") << QStringLiteral("<font size=7 color=red>Iotha</font>");
    QTest::newRow("tag after text") << QStringLiteral("Skill 12 <b>+4</b>");
    QTest::newRow("entity only") << QStringLiteral("&lt;b&gt; and &amp;");
    QTest::newRow("markup with lines and spaces")
        << QStringLiteral("<table><tr><td>a</td></tr></table>\n  two  spaces\n<img src=pipe>");
    QTest::newRow("doctype") << QStringLiteral("<!DOCTYPE html><p>x</p>");
    QTest::newRow("leading spaces") << QStringLiteral("   <i>tilted</i>");
  }
  void shownPlain_rendersLiterally() {
    QFETCH(QString, outside);
    QVERIFY(Qt::mightBeRichText(outside));  // each case is markup Qt would have rendered
    for (const QString& shown : {ShownPlain(outside), PlainToolTip(outside)}) {
      QCOMPARE(Rendered(shown), outside);
      QLabel label(shown);
      QVERIFY(label.sizeHint().height() < 200);  // no huge font, no table layout
    }
  }

  void ordinaryText_isUnchanged() {
    for (const QString& text :
         {QStringLiteral("Critical success! 3 < 5"), QStringLiteral("Broadsword (Sword) 14"),
          QStringLiteral("/home/ilse/<Roland>.gcs\nsecond line"), QString()})
      QCOMPARE(PlainToolTip(text), text);
  }

  void formatCharacters_areNeutralised() {
    const QString disguised = QStringLiteral("\u202EMG");  // displays as "GM"
    QCOMPARE(NeutralisedText(disguised), QStringLiteral("\uFFFDMG"));
    QCOMPARE(ShownPlain(disguised), QStringLiteral("\uFFFDMG"));
    QCOMPARE(NeutralisedText(QStringLiteral("J\u00FCrgen \U0001F3B2")),
             QStringLiteral("J\u00FCrgen \U0001F3B2"));
  }

  void tabTitles_makeNoShortcut() {
    QCOMPARE(ShownAsTitle(QStringLiteral("Salt & &Pepper")), QStringLiteral("Salt && &&Pepper"));
    QCOMPARE(ShownAsTitle(QStringLiteral("\u2066Iotha")), QStringLiteral("\uFFFDIotha"));
  }
};

QTEST_MAIN(TestPlainText)
#include "test_plain_text.moc"
