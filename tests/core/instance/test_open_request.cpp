// The message a later start sends to the running Tavu: paths written and read back, and
// every message that must be refused, whole or cut anywhere.
#include <QTest>
#include <string>
#include <vector>

#include "core/instance/open_request.h"

using namespace tavu;

// Registers the std types so they can be data columns.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Header line at the start of every version-1 request.
std::string Header() { return "TAVU-OPEN/1\n"; }

// Builds request bytes by hand without checking the paths, so rows can carry paths that
// ReadOpenRequest must refuse.
std::string WithPaths(const std::vector<std::string>& paths) {
  std::string message = Header();
  // Each path ends with a NUL, and one more NUL after the last path closes the list.
  for (const std::string& path : paths) message += path + '\0';
  return message + '\0';
}

}  // namespace

class TestOpenRequest : public QObject {
  Q_OBJECT

 private slots:
  void paths_travelWhole_data() {
    QTest::addColumn<std::vector<std::string>>("paths");
    // An empty path list is a whole, valid request.
    QTest::newRow("none: a plain second start") << std::vector<std::string>{};
    QTest::newRow("two, with spaces and non-ASCII")
        << std::vector<std::string>{"/home/ann/Characters/Roland der Große.gcs", "/tmp/ß €/hero.gcs"};
    QTest::newRow("Windows drive and share")
        << std::vector<std::string>{"C:\\Games\\hero.gcs", "\\\\nas\\gm\\a.gcs"};
    // The longest accepted path is exactly kMaxRequestPathBytes bytes: "/" plus the limit minus
    // one.
    QTest::newRow("longest path") << std::vector<std::string>{"/" +
                                                              std::string(kMaxRequestPathBytes - 1, 'a')};
    // Exactly kMaxOpenRequestPaths paths is still accepted.
    QTest::newRow("most paths") << std::vector<std::string>(kMaxOpenRequestPaths, "/a");
  }

  void paths_travelWhole() {
    QFETCH(std::vector<std::string>, paths);
    // Every path must pass IsRequestPath first; encoding and reading back must give Complete with
    // the same paths in the same order.
    for (const std::string& path : paths) QVERIFY(IsRequestPath(path));
    const std::string message = EncodeOpenRequest(paths);
    const OpenRequestRead read = ReadOpenRequest(message);
    QCOMPARE(read.state, RequestState::Complete);
    QVERIFY(read.paths == paths);
    // Any beginning of it is worth waiting for, never refused and never whole.
    for (std::size_t cut = 0; cut < message.size(); ++cut)
      QCOMPARE(ReadOpenRequest(std::string_view(message).substr(0, cut)).state, RequestState::Incomplete);
  }

  // Each row must read as Invalid with no paths, never as Incomplete.
  void hostile_isRefused_data() {
    QTest::addColumn<std::string>("bytes");
    QTest::newRow("another program's greeting") << std::string("GET / HTTP/1.1\r\n\r\n");
    // The explicit length 13 keeps the trailing NUL, where the char* constructor would stop before
    // it.
    QTest::newRow("a later version") << std::string("TAVU-OPEN/2\n\0", 13);
    QTest::newRow("relative path") << WithPaths({"hero.gcs"});
    QTest::newRow("home shorthand") << WithPaths({"~/hero.gcs"});
    QTest::newRow("line break in a path") << WithPaths({"/tmp/a\nb.gcs"});
    QTest::newRow("escape sequence in a path") << WithPaths({"/tmp/\x1b[2Jx.gcs"});
    QTest::newRow("delete character") << WithPaths({"/tmp/\x7f.gcs"});
    QTest::newRow("invalid UTF-8") << WithPaths({"/tmp/\xff\xfe.gcs"});
    // Overlong forms, encoded surrogates and a sequence cut short count as invalid UTF-8 as well.
    QTest::newRow("overlong UTF-8 slash") << WithPaths({"/tmp/\xc0\xaf.gcs"});
    QTest::newRow("UTF-16 surrogate in UTF-8") << WithPaths({"/tmp/\xed\xa0\x80.gcs"});
    QTest::newRow("cut UTF-8 sequence") << WithPaths({"/tmp/\xe2\x82"});
    // One byte over the path limit.
    QTest::newRow("path one byte too long") << WithPaths({"/" + std::string(kMaxRequestPathBytes, 'a')});
    // A path without its ending NUL is refused once it passes the limit, instead of being waited
    // on.
    QTest::newRow("unended path over the bound") << Header() + "/" + std::string(kMaxRequestPathBytes, 'a');
    QTest::newRow("one path too many") << WithPaths(std::vector<std::string>(kMaxOpenRequestPaths + 1, "/a"));
    // Anything after the closing NUL, even a whole second request, makes the message Invalid.
    QTest::newRow("bytes after the end") << WithPaths({"/a"}) + "/b";
    QTest::newRow("a second request after the end") << WithPaths({"/a"}) + WithPaths({"/b"});
    // kMaxOpenRequestBytes bytes after the header puts the whole message over the size bound.
    QTest::newRow("over the size bound") << Header() + std::string(kMaxOpenRequestBytes, '/');
  }

  void hostile_isRefused() {
    QFETCH(std::string, bytes);
    const OpenRequestRead read = ReadOpenRequest(bytes);
    QCOMPARE(read.state, RequestState::Invalid);
    QVERIFY(read.paths.empty());
  }
};

QTEST_APPLESS_MAIN(TestOpenRequest)
#include "test_open_request.moc"
