// Window titles as X11 text properties: WM_NAME must decode to the title in every
// locale, so the encoding may depend only on the title's characters.
#include <QTest>

#include <optional>
#include <string>

#include "X11TextProperty.h"

Q_DECLARE_METATYPE(std::optional<afx::X11TextProperty::Type>)

namespace {
using Type = afx::X11TextProperty::Type;
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

class TestX11Title : public QObject {
  Q_OBJECT
private slots:
  void encoding_data() {
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<std::optional<Type>>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QByteArray("pimo") << std::optional(Type::String) << QByteArray("pimo");
    QTest::newRow("latin-1") << QByteArray("caf\xc3\xa9") << std::optional(Type::String) << QByteArray("caf\xe9");
    // JIS X 0208 designated to G0 by the full escape, as Xlib itself writes it, and
    // ASCII designated back before ASCII text and at the end.
    QTest::newRow("drill") << QByteArray("マウスと音声で九九をマスターしよう。") << std::optional(Type::CompoundText)
                           << QByteArray("\x1b$(B%^%&%9$H2;@<$G6e6e$r%^%9%?!<$7$h$&!#\x1b(B");
    QTest::newRow("version dialog") << QByteArray("バージョン情報 pimox") << std::optional(Type::CompoundText)
                                    << QByteArray("\x1b$(B%P!<%8%g%s>pJs\x1b(B pimox");
    QTest::newRow("sheet") << QByteArray("九九練習問題") << std::optional(Type::CompoundText)
                           << QByteArray("\x1b$(B6e6eN}=,LdBj\x1b(B");
    // Characters outside ASCII and JIS X 0208 together, or outside both: UTF-8.
    QTest::newRow("latin-1 and kanji") << QByteArray("\xc3\xa9九") << std::optional(Type::Utf8String)
                                       << QByteArray("\xc3\xa9九");
    QTest::newRow("half-width katakana") << QByteArray("ｱ") << std::optional(Type::Utf8String) << QByteArray("ｱ");
    QTest::newRow("emoji") << QByteArray("九\xf0\x9f\x98\x80") << std::optional(Type::Utf8String)
                           << QByteArray("九\xf0\x9f\x98\x80");
    QTest::newRow("empty") << QByteArray() << std::optional(Type::String) << QByteArray();
    // What no title may carry.
    QTest::newRow("cut-off sequence") << QByteArray("九\xe4\xb9") << std::optional<Type>() << QByteArray();
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << std::optional<Type>() << QByteArray();
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << std::optional<Type>() << QByteArray();
    QTest::newRow("escape character") << QByteArray("a\x1b$(Bb") << std::optional<Type>() << QByteArray();
    QTest::newRow("C1 control") << QByteArray("a\xc2\x85") << std::optional<Type>() << QByteArray();
  }
  void encoding() {
    QFETCH(QByteArray, title);
    QFETCH(std::optional<Type>, type);
    QFETCH(QByteArray, bytes);
    const auto prop = afx::EncodeX11TextProperty(std::string_view(title.constData(), static_cast<size_t>(title.size())));
    QCOMPARE(prop.has_value(), type.has_value());
    if (!prop) return;
    QCOMPARE(static_cast<int>(prop->type), static_cast<int>(*type));
    QCOMPARE(Bytes(prop->bytes), bytes);
  }
};

QTEST_APPLESS_MAIN(TestX11Title)
#include "tst_x11title.moc"
