// The application layer's rules where a mistake would show: the resource reader (on
// the voice drill's real resources and on damaged images), dialog units and control
// geometry, the dialog manager's keyboard and grouping rules, data exchange against
// change notifications, and how WinExec finds a program.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AfxConstants.h"
#include "DialogManager.h"
#include "DialogTemplate.h"
#include "DialogTestEnvironment.h"
#include "EmbeddedResources.h"
#include "DialogUnits.h"
#include "IconData.h"
#include "LayerExchangeDialog.h"
#include "Module.h"
#include "ProcessLauncher.h"
#include "QtDialogWindow.h"
#include "RecordingWindow.h"
#include "resource.h"
#include "ResourceApi.h"
#include "PortableDialogManager.h"
#include "ResourceFile.h"
#include "ResourceImageWriter.h"
#include "ResourceSource.h"
#include "SystemApi.h"
#include "TextEncoding.h"

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<std::byte>)

namespace {

using Env = DialogTestEnvironment;
using Bytes = std::vector<std::byte>;

// --- A small .res image, written the way the resource compiler writes one ---------

using Writer = afx::ResourceImageWriter;
using Name = Writer::Name;  // an integer identifier or a string name

void Put16(Bytes& b, unsigned v) {
  b.push_back(std::byte(v & 0xFF));
  b.push_back(std::byte((v >> 8) & 0xFF));
}
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = std::byte((v >> (8 * i)) & 0xFF);
}
// The empty entry that opens every image.
Bytes Marker() { return Writer().image(); }
Bytes Text(std::string_view s) {
  Bytes b;
  for (char c : s) b.push_back(std::byte(c));
  return b;
}
const std::string kSmallWave("RIFF\x05\0\0\0WAVEx", 13);
// A string block holding "abc" in its first slot and nothing in the other fifteen.
Bytes StringBlock() {
  Bytes b;
  Put16(b, 3);
  for (char16_t c : std::u16string(u"abc")) Put16(b, c);
  for (int i = 1; i < 16; ++i) Put16(b, 0);
  return b;
}
// The leading empty entry, then a recording, a string block and a custom resource.
// The recording's 13 bytes leave padding after them.
Bytes SmallImage() {
  Writer w;
  w.Add(u"SOUND", 300, Text(kSmallWave));
  w.Add(RT_STRING_ID, 1, StringBlock());
  w.Add(u"CUSTOM", u"NAME", Text("data"));
  return std::move(w).image();
}
constexpr std::size_t kFirstEntry = 32;  // offset of the first entry after the marker

std::string Bytes2String(std::span<const std::byte> s) {
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

// The voice drill's dialog template 130 as embedded in this test.
std::span<const std::byte> Dialog130() {
  HRSRC r = FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCE(IDD_PIMO_DIALOG), MAKEINTRESOURCE(RT_DIALOG_ID));
  return r ? r->data : std::span<const std::byte>{};
}

// --- A resource file read through a source -----------------------------------------

// The directory of a .res image: each entry's header, without its data (as
// tools/web_res_index.py writes it for the web build).
Bytes DirectoryOf(std::span<const std::byte> img) {
  Bytes out;
  std::size_t pos = 0;
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | std::to_integer<std::uint32_t>(img[at + i]);
    return v;
  };
  while (pos + 8 <= img.size()) {
    const std::uint32_t size = u32(pos), header = u32(pos + 4);
    out.insert(out.end(), img.begin() + static_cast<std::ptrdiff_t>(pos),
               img.begin() + static_cast<std::ptrdiff_t>(pos + header));
    pos += header + size;
    pos += (4 - pos % 4) % 4;
  }
  return out;
}

// The file in memory, each read noted; reads fail while `failing` is set.
struct FileSource : afx::ResourceSource {
  struct Log {
    std::vector<std::pair<std::uint64_t, std::size_t>> reads;
    bool failing = false;
  };
  FileSource(std::span<const std::byte> file, Log& log) : file(file), log(log) {}
  bool Read(std::uint64_t offset, std::span<std::byte> out) override {
    log.reads.emplace_back(offset, out.size());
    if (log.failing || offset > file.size() || out.size() > file.size() - offset) return false;
    std::memcpy(out.data(), file.data() + offset, out.size());
    return true;
  }
  std::span<const std::byte> file;
  Log& log;
};

// --- Dialog-manager fixtures --------------------------------------------------------

afx::DialogItem Item(WORD cls, DWORD style, int id) {
  afx::DialogItem i;
  i.windowClass = afx::ResourceName::Id(cls);
  i.style = WS_CHILD | WS_VISIBLE | style;
  i.id = id;
  return i;
}
constexpr WORD kButton = 0x80, kEdit = 0x81, kStatic = 0x82;
// Indexes:   0 push 10 (tab stop; begins group 0 without WS_GROUP)
//            1 auto radio 20 (group 1)   2 auto radio 21   3 plain radio 22   4 check box 23 (tab stop)
//            5 edit 30 (tab stop, group 2)   6 auto radio 24
//            7 label (group 3)   8 auto radio 25   9 auto radio 26
//           10 default push 40 (tab stop)   11 push 41 (no tab stop)
afx::DialogTemplate Fixture(bool withDefault) {
  afx::DialogTemplate t;
  t.items = {Item(kButton, BS_PUSHBUTTON | WS_TABSTOP, 10),
             Item(kButton, BS_AUTORADIOBUTTON | WS_GROUP, 20),
             Item(kButton, BS_AUTORADIOBUTTON, 21),
             Item(kButton, BS_RADIOBUTTON, 22),
             Item(kButton, BS_AUTOCHECKBOX | WS_TABSTOP, 23),
             Item(kEdit, WS_TABSTOP | WS_GROUP | WS_BORDER, 30),
             Item(kButton, BS_AUTORADIOBUTTON, 24),
             Item(kStatic, SS_LEFT | WS_GROUP, -1),
             Item(kButton, BS_AUTORADIOBUTTON, 25),
             Item(kButton, BS_AUTORADIOBUTTON, 26),
             Item(kButton, (withDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP, 40),
             Item(kButton, BS_PUSHBUTTON, 41)};
  return t;
}

}  // namespace

class TestLayer : public QObject {
  Q_OBJECT
private slots:
  void init() { Env::Install(); }

  // --- Resources of the voice drill -------------------------------------------------

  void findsRecordingsByTypeAndName_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");  // "#n" as a string, "n" as an integer name
    QTest::addColumn<int>("id");        // the recording found, 0 for none
    QTest::newRow("sound, 300") << "sound" << "300" << 300;
    QTest::newRow("SOUND, 300") << "SOUND" << "300" << 300;
    QTest::newRow("Sound, 473") << "Sound" << "473" << 473;
    QTest::newRow("sOuNd, #300") << "sOuNd" << "#300" << 300;
    QTest::newRow("sound, #473") << "sound" << "#473" << 473;
    QTest::newRow("sound, #0387") << "sound" << "#0387" << 387;
    QTest::newRow("sound, 299") << "sound" << "299" << 0;
    QTest::newRow("sound, 474") << "sound" << "474" << 0;
    QTest::newRow("sound, #474") << "sound" << "#474" << 0;
    QTest::newRow("sound, #") << "sound" << "#" << 0;
    QTest::newRow("sound, #300x") << "sound" << "#300x" << 0;
    QTest::newRow("sound, #65836 (300 + 65536)") << "sound" << "#65836" << 0;
    QTest::newRow("sound, string name 300") << "sound" << "s300" << 0;
    QTest::newRow("sounds, 300") << "sounds" << "300" << 0;
    QTest::newRow("soun, 300") << "soun" << "300" << 0;
    QTest::newRow("dialog type, 300") << "#5" << "300" << 0;
  }
  void findsRecordingsByTypeAndName() {
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(int, id);
    const std::string t = type.toStdString();
    std::string n = name.toStdString();
    LPCSTR lpName = nullptr;
    if (n.front() == 's') n = n.substr(1);
    if (name.front().isDigit()) lpName = MAKEINTRESOURCE(name.toInt());
    else lpName = n.c_str();
    HRSRC r = FindResourceA(AfxGetResourceHandle(), lpName, t.c_str());
    if (id == 0) {
      QVERIFY(r == nullptr);
      QVERIFY(LoadResource(AfxGetResourceHandle(), r) == nullptr);
      return;
    }
    QVERIFY(r != nullptr);
    QVERIFY(r->name.isId);
    QCOMPARE(int(r->name.id), id);
    QCOMPARE(int(r->language), 1041);
    HGLOBAL g = LoadResource(AfxGetResourceHandle(), r);
    QVERIFY(g != nullptr);
    QCOMPARE(LoadResource(AfxGetResourceHandle(), r), g);  // one handle per resource
    const auto* p = static_cast<const unsigned char*>(LockResource(g));
    QCOMPARE(static_cast<const void*>(p), static_cast<const void*>(r->data.data()));  // no copy
    QCOMPARE(std::memcmp(p, "RIFF", 4), 0);
    const std::uint32_t riff = p[4] | p[5] << 8 | p[6] << 16 | std::uint32_t(p[7]) << 24;
    QCOMPARE(SizeofResource(AfxGetResourceHandle(), r), DWORD(riff + 8));
  }

  void theRecordingsAreExactly300To473() {
    std::vector<int> ids;
    for (const auto& e : AfxGetResourceHandle()->resources().entries())
      if (!e.type.isId && e.type.name == u"SOUND") ids.push_back(e.name.isId ? e.name.id : -1);
    std::vector<int> expected;
    for (int id = 300; id <= 473; ++id) expected.push_back(id);
    QCOMPARE(ids, expected);
  }

  void loadsTheApplicationTitle() {
    std::string s;
    QVERIFY(afx::LoadStringResource(AfxGetResourceHandle(), 57344, s));
    QCOMPARE(QString::fromStdString(s), QStringLiteral("pimo"));
    CString c;
    QVERIFY(c.LoadString(57344));
    QCOMPARE(c, CString("pimo"));
    // Its neighbours in the same block of sixteen are empty, and another block is absent.
    QVERIFY(!afx::LoadStringResource(AfxGetResourceHandle(), 57345, s));
    QVERIFY(!afx::LoadStringResource(AfxGetResourceHandle(), 57359, s));
    QVERIFY(!afx::LoadStringResource(AfxGetResourceHandle(), 1, s));
    QVERIFY(!afx::LoadStringResource(nullptr, 57344, s));
  }

  void parsesTheDrillDialog() {
    auto t = afx::DialogTemplate::Parse(Dialog130());
    QVERIFY(t.has_value());
    QCOMPARE(t->items.size(), size_t(197));
    QCOMPARE(QString::fromStdString(t->caption), QStringLiteral("マウスと音声で九九をマスターしよう。"));
    QCOMPARE((std::vector<int>{t->x, t->y, t->cx, t->cy}), (std::vector<int>{0, 0, 370, 275}));
    QVERIFY(t->hasFont);
    QCOMPARE(QString::fromStdString(t->typeface), QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(t->pointSize, 16);
    QCOMPARE(t->weight, 400);
    QCOMPARE(t->charset, 128);
    QVERIFY(!t->italic);
    QVERIFY(!(t->style & WS_VISIBLE));
    const auto& first = t->items.front();
    QCOMPARE(QString::fromStdString(first.text), QStringLiteral("終了"));
    QCOMPARE(first.id, IDCANCEL);
    QCOMPARE((std::vector<int>{first.x, first.y, first.cx, first.cy}), (std::vector<int>{319, 240, 30, 14}));
    QVERIFY(first.kind() == afx::ControlKind::PushButton);
    QVERIFY(first.tabStop());
    const auto& last = t->items.back();
    QCOMPARE(last.id, IDC_PRACTICE_SHEET);
    QCOMPARE(QString::fromStdString(last.text), QStringLiteral("九九練習問題"));
    QCOMPARE((std::vector<int>{last.x, last.y, last.cx, last.cy}), (std::vector<int>{19, 240, 54, 15}));
    // Labels and the group box have no identifier (-1), and no control is a default button.
    int labels = 0, radios = 0;
    for (const auto& i : t->items) {
      QVERIFY(i.kind() != afx::ControlKind::DefPushButton);
      if (i.kind() == afx::ControlKind::Static || i.kind() == afx::ControlKind::GroupBox) {
        QCOMPARE(i.id, -1);
        ++labels;
      }
      if (i.kind() == afx::ControlKind::AutoRadio) {
        QVERIFY(!i.tabStop());
        ++radios;
      }
    }
    QCOMPARE(labels, 19);
    QCOMPARE(radios, 9);
  }

  void loadsTheIconGroup() {
    HRSRC g = FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCE(128), MAKEINTRESOURCE(RT_GROUP_ICON_ID));
    QVERIFY(g != nullptr);
    auto icon = afx::IconData::FromGroup(AfxGetResourceHandle(), g->data, 32);
    QVERIFY(icon.has_value());
    QCOMPARE(icon->images().size(), size_t(9));
    // The rebuilt icon file: header with nine entries, each pointing inside the file.
    const auto& ico = icon->icoFile();
    QVERIFY(ico.size() > 6 + 16 * 9);
    QCOMPARE(int(ico[4]), 9);
    for (int i = 0; i < 9; ++i) {
      const std::size_t at = 6 + 16 * i;
      const auto u32 = [&](std::size_t o) {
        return std::uint32_t(ico[o]) | std::uint32_t(ico[o + 1]) << 8 | std::uint32_t(ico[o + 2]) << 16 |
               std::uint32_t(ico[o + 3]) << 24;
      };
      QVERIFY(std::uint64_t(u32(at + 12)) + u32(at + 8) <= ico.size());
    }
    QVERIFY(afx::IconData::Load(AfxGetResourceHandle(), MAKEINTRESOURCE(128), 32) != nullptr);
    QVERIFY(afx::IconData::Load(AfxGetResourceHandle(), MAKEINTRESOURCE(129), 32) == nullptr);
    QVERIFY(afx::IconData::Load(nullptr, MAKEINTRESOURCE(128), 32) == nullptr);
  }

  // --- Damaged images: rejected, never read past their end --------------------------

  void readsTheSmallImage() {
    const Bytes img = SmallImage();
    std::string why;
    auto m = afx::Module::FromImage(img, &why);
    QVERIFY2(m != nullptr, why.c_str());
    const auto& e = m->resources().entries();
    QCOMPARE(e.size(), size_t(3));  // the leading empty entry is not one
    QVERIFY(FindResourceA(m.get(), MAKEINTRESOURCE(300), "sound") == &e[0]);
    QVERIFY(FindResourceA(m.get(), "#300", "Sound") == &e[0]);
    QCOMPARE(Bytes2String(e[0].data), kSmallWave);
    QVERIFY(FindResourceA(m.get(), "name", "custom") == &e[2]);  // string names ignore case too
    QVERIFY(FindResourceA(m.get(), "NAME", MAKEINTRESOURCE(RT_STRING_ID)) == nullptr);
    QVERIFY(FindResourceA(m.get(), MAKEINTRESOURCE(301), "SOUND") == nullptr);
    QVERIFY(FindResourceA(nullptr, MAKEINTRESOURCE(300), "SOUND") == nullptr);
    QVERIFY(FindResourceA(m.get(), nullptr, "SOUND") == nullptr);
    std::string s;
    QVERIFY(afx::LoadStringResource(m.get(), 0, s));
    QCOMPARE(s, std::string("abc"));
    QVERIFY(!afx::LoadStringResource(m.get(), 1, s));
    QVERIFY(LockResource(nullptr) == nullptr);
    QCOMPARE(SizeofResource(m.get(), nullptr), DWORD(0));
  }

  // Every cut of the image either fails or yields a leading part of its entries with
  // their bytes intact. Each cut lies in a buffer of exactly its own size, so a read
  // past the end is caught by the address sanitizer.
  void truncationsAreRejectedOrYieldWholeEntries() {
    const Bytes img = SmallImage();
    const auto full = afx::ResourceFile::Parse(img);
    QVERIFY(full.has_value());
    int accepted = 0;
    for (std::size_t n = 0; n < img.size(); ++n) {
      const Bytes cut(img.begin(), img.begin() + static_cast<std::ptrdiff_t>(n));
      std::string why;
      const auto f = afx::ResourceFile::Parse(cut, &why);
      if (!f) {
        QVERIFY2(!why.empty(), qPrintable(QString("length %1").arg(n)));
        continue;
      }
      ++accepted;
      QVERIFY(f->entries().size() <= full->entries().size());
      for (std::size_t i = 0; i < f->entries().size(); ++i) {
        const auto& a = f->entries()[i];
        const auto& b = full->entries()[i];
        QVERIFY(a.data.data() >= cut.data() && a.data.data() + a.data.size() <= cut.data() + cut.size());
        QVERIFY(a.type == b.type && a.name == b.name);
        QCOMPARE(Bytes2String(a.data), Bytes2String(b.data));
      }
    }
    // The empty image, the marker alone, and each entry's end (padding may be missing).
    QVERIFY(accepted >= 4);
  }

  void damagedHeadersAreRejected_data() {
    QTest::addColumn<Bytes>("image");
    const Bytes good = SmallImage();
    auto withField = [&](std::size_t at, std::uint32_t v) {
      Bytes b = good;
      Set32(b, at, v);
      return b;
    };
    for (std::uint32_t h : {0u, 8u, 16u, 28u, 31u})
      QTest::addRow("header size %u, too small", h) << withField(kFirstEntry + 4, h);
    for (std::uint32_t h : {33u, 34u, 35u, 38u})
      QTest::addRow("header size %u, unaligned", h) << withField(kFirstEntry + 4, h);
    // The same as the last entry of an image, where nothing after it would show the
    // misalignment.
    for (std::uint32_t extra : {1u, 2u, 3u}) {
      Bytes b = Marker();
      Bytes e = Writer::Entry(RT_STRING_ID, 1, {});
      e.resize(e.size() + extra, std::byte(0));
      Set32(e, 4, std::uint32_t(e.size()));
      b.insert(b.end(), e.begin(), e.end());
      QTest::addRow("last header size %u, unaligned", 32 + extra) << b;
    }
    QTest::newRow("header size past the end") << withField(kFirstEntry + 4, std::uint32_t(good.size()));
    QTest::newRow("header size 0xFFFFFFFC") << withField(kFirstEntry + 4, 0xFFFFFFFCu);
    QTest::newRow("marker's header size 0") << withField(4, 0);
    QTest::newRow("data size one past the end") << withField(kFirstEntry, std::uint32_t(good.size() - kFirstEntry));
    QTest::newRow("data size 0xFFFFFFFF") << withField(kFirstEntry, 0xFFFFFFFFu);
    QTest::newRow("data size 0x80000000") << withField(kFirstEntry, 0x80000000u);
    QTest::newRow("marker's data size past the end") << withField(0, 0x10000u);
    // Names that run to the end of their header without a terminator.
    auto unterminated = [](const Name& type, const Name& name, std::uint32_t headerSize) {
      Bytes b = Marker();
      Bytes e = Writer::Entry(type, name, Text("abcd"));
      Set32(e, 4, headerSize);
      b.insert(b.end(), e.begin(), e.end());
      return b;
    };
    QTest::newRow("type name without terminator")
        << unterminated(std::u16string(30, u'T'), 1, 32);
    QTest::newRow("name without terminator")
        << unterminated(u"AB", std::u16string(24, u'N'), 40);
    // The names fit, the fixed fields after them do not.
    QTest::newRow("fixed fields past the header") << unterminated(u"SOUND", 300, 36);
    // A last entry cut inside its header.
    Bytes tail = good;
    tail.resize(good.size() + 20, std::byte(0));
    Set32(tail, good.size() + 4, 32);
    QTest::newRow("trailing partial header") << tail;
  }
  void damagedHeadersAreRejected() {
    QFETCH(Bytes, image);
    const Bytes exact(image);  // a buffer of exactly the image's size
    std::string why;
    QVERIFY(!afx::ResourceFile::Parse(exact, &why).has_value());
    QVERIFY(!why.empty());
    QVERIFY(afx::Module::FromImage(exact) == nullptr);
  }

  // A damaged image installs nothing: the program keeps its resources.
  void aDamagedImageIsNotInstalled() {
    HINSTANCE before = AfxGetResourceHandle();
    Bytes bad = SmallImage();
    Set32(bad, kFirstEntry + 4, 30);
    std::string why;
    QVERIFY(!afx::InstallResourceImage(bad, &why));
    QVERIFY(!why.empty());
    QCOMPARE(AfxGetResourceHandle(), before);
    QVERIFY(FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCE(300), "sound") != nullptr);
  }

  // --- A module made from its file's directory, its data read through a source ------

  // The directory gives every entry of the drill's file, with the place and size of
  // its data in the file, and holds no data.
  void aDirectoryDescribesTheWholeFile() {
    const auto img = afx::EmbeddedResourceImage();
    const auto whole = afx::ResourceFile::Parse(img);
    std::string why;
    const auto dir = afx::ResourceFile::ParseDirectory(DirectoryOf(img), &why);
    QVERIFY(whole.has_value());
    QVERIFY2(dir.has_value(), why.c_str());
    QCOMPARE(dir->entries().size(), whole->entries().size());
    QCOMPARE(dir->fileSize(), std::uint64_t(img.size()));
    for (std::size_t i = 0; i < dir->entries().size(); ++i) {
      const auto& a = dir->entries()[i];
      const auto& b = whole->entries()[i];
      QVERIFY(a.type == b.type && a.name == b.name);
      QCOMPARE(a.language, b.language);
      QCOMPARE(a.memoryFlags, b.memoryFlags);
      QCOMPARE(a.size, std::uint32_t(b.data.size()));
      QCOMPARE(a.offset, std::uint64_t(b.data.data() - img.data()));
      QVERIFY(a.data.empty() && (!a.held || a.size == 0));
    }
  }

  // The layer's own types are read when the module is made, in one read (the drill's
  // recordings come first in its file); each recording only when it is loaded, once.
  void aSourcedModuleReadsEachRecordingWhenLoaded() {
    const auto img = afx::EmbeddedResourceImage();
    FileSource::Log log;
    std::string why;
    auto m = afx::Module::FromDirectory(DirectoryOf(img), std::make_unique<FileSource>(img, log), &why);
    QVERIFY2(m != nullptr, why.c_str());
    QCOMPARE(log.reads.size(), std::size_t(1));
    const auto whole = afx::Module::FromImage(img);
    for (const auto& e : m->resources().entries()) {
      const auto [from, size] = log.reads[0];
      const bool read = e.offset < from + size && from < e.offset + e.size;
      QCOMPARE(read, e.type.isId);
      QCOMPARE(e.held, e.type.isId);
      if (e.type.isId) QCOMPARE(Bytes2String(e.data), Bytes2String(whole->Find(e.type, e.name)->data));
    }
    QVERIFY(log.reads[0].second < img.size() / 20);  // the recordings are most of the file
    // Dialogs, strings and icons come without another read.
    std::string s;
    QVERIFY(afx::LoadStringResource(m.get(), 57344, s));
    QCOMPARE(s, std::string("pimo"));
    QVERIFY(afx::IconData::Load(m.get(), MAKEINTRESOURCE(128), 32) != nullptr);
    HRSRC d = FindResourceA(m.get(), MAKEINTRESOURCE(IDD_PIMO_DIALOG), MAKEINTRESOURCE(RT_DIALOG_ID));
    QVERIFY(d != nullptr && LoadResource(m.get(), d) != nullptr);
    QCOMPARE(log.reads.size(), std::size_t(1));
    // A recording: found and sized without a read, read once when loaded.
    for (int id : {300, 408, 473}) {
      HRSRC r = FindResourceA(m.get(), MAKEINTRESOURCE(id), "sound");
      HRSRC w = FindResourceA(whole.get(), MAKEINTRESOURCE(id), "sound");
      QVERIFY(r != nullptr && w != nullptr);
      QCOMPARE(SizeofResource(m.get(), r), SizeofResource(whole.get(), w));
      const std::size_t before = log.reads.size();
      HGLOBAL g = LoadResource(m.get(), r);
      QVERIFY(g != nullptr);
      QCOMPARE(log.reads.size(), before + 1);
      QCOMPARE(log.reads.back(), std::make_pair(r->offset, std::size_t(r->size)));
      const auto* p = static_cast<const std::byte*>(LockResource(g));
      QCOMPARE(Bytes2String({p, r->size}), Bytes2String(w->data));
      QCOMPARE(LoadResource(m.get(), r), g);
      QCOMPARE(log.reads.size(), before + 1);
    }
  }

  // A read that fails: no module when it is the first one, a failed load (tried again
  // at the next call) when it is a recording's.
  void aFailedReadLoadsNothing() {
    const auto img = afx::EmbeddedResourceImage();
    const Bytes dir = DirectoryOf(img);
    FileSource::Log log;
    log.failing = true;
    std::string why;
    QVERIFY(afx::Module::FromDirectory(dir, std::make_unique<FileSource>(img, log), &why) == nullptr);
    QVERIFY(!why.empty());
    QVERIFY(afx::Module::FromDirectory(dir, nullptr) == nullptr);
    HINSTANCE before = AfxGetResourceHandle();
    QVERIFY(!afx::InstallResourceDirectory(dir, std::make_unique<FileSource>(img, log)));
    QCOMPARE(AfxGetResourceHandle(), before);

    log.failing = false;
    auto m = afx::Module::FromDirectory(dir, std::make_unique<FileSource>(img, log));
    QVERIFY(m != nullptr);
    HRSRC r = FindResourceA(m.get(), MAKEINTRESOURCE(300), "sound");
    log.failing = true;
    QVERIFY(LoadResource(m.get(), r) == nullptr);
    log.failing = false;
    HGLOBAL g = LoadResource(m.get(), r);
    QVERIFY(g != nullptr && std::memcmp(LockResource(g), "RIFF", 4) == 0);
  }

  // Every cut of a directory either fails or yields a leading part of its entries, with
  // their places in the file.
  void truncatedDirectoriesAreRejectedOrYieldWholeEntries() {
    const Bytes img = SmallImage();
    const Bytes dir = DirectoryOf(img);
    const auto full = afx::ResourceFile::Parse(img);
    for (std::size_t n = 0; n < dir.size(); ++n) {
      const Bytes cut(dir.begin(), dir.begin() + static_cast<std::ptrdiff_t>(n));
      std::string why;
      const auto f = afx::ResourceFile::ParseDirectory(cut, &why);
      if (!f) {
        QVERIFY(!why.empty());
        continue;
      }
      QVERIFY(f->entries().size() <= full->entries().size());
      for (std::size_t i = 0; i < f->entries().size(); ++i) {
        QCOMPARE(f->entries()[i].offset, std::uint64_t(full->entries()[i].data.data() - img.data()));
        QCOMPARE(f->entries()[i].size, std::uint32_t(full->entries()[i].data.size()));
      }
    }
  }

  void aStringSlotLongerThanItsBlockIsAbsent() {
    Bytes block;
    Put16(block, 2);
    Put16(block, u'o');
    Put16(block, u'k');
    Put16(block, 500);  // slot 1 claims 500 characters; four bytes follow
    Put16(block, u'x');
    Put16(block, u'y');
    Writer w;
    w.Add(RT_STRING_ID, 1, block);
    auto m = afx::Module::FromImage(w.image());
    QVERIFY(m != nullptr);
    std::string s;
    QVERIFY(afx::LoadStringResource(m.get(), 0, s));
    QCOMPARE(s, std::string("ok"));
    QVERIFY(!afx::LoadStringResource(m.get(), 1, s));
    QVERIFY(!afx::LoadStringResource(m.get(), 2, s));
    QVERIFY(!afx::LoadStringResource(m.get(), 15, s));
  }

  void everyCutOfTheDrillDialogIsRejected() {
    const auto data = Dialog130();
    QVERIFY(!data.empty());
    QVERIFY(afx::DialogTemplate::Parse(data).has_value());
    for (std::size_t n = 0; n < data.size(); ++n) {
      const Bytes cut(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
      std::string why;
      QVERIFY2(!afx::DialogTemplate::Parse(cut, &why).has_value(), qPrintable(QString("length %1").arg(n)));
      QVERIFY(!why.empty());
    }
  }

  void damagedDialogTemplatesAreRejected_data() {
    QTest::addColumn<Bytes>("data");
    const auto d = Dialog130();
    const Bytes good(d.begin(), d.end());
    Bytes notEx = good;
    notEx[0] = std::byte(2);
    QTest::newRow("version 2") << notEx;
    Bytes notSig = good;
    notSig[2] = std::byte(0);
    QTest::newRow("no signature") << notSig;
    Bytes moreItems = good;
    moreItems[16] = std::byte(198 & 0xFF);  // item count, low byte: one more than present
    QTest::newRow("one item more than present") << moreItems;
    Bytes hugeExtra = good;
    // The last item's extra-data count, the final two bytes.
    hugeExtra[good.size() - 2] = std::byte(0xFF);
    hugeExtra[good.size() - 1] = std::byte(0x7F);
    QTest::newRow("extra data past the end") << hugeExtra;
    Bytes noTerminator = good;
    noTerminator.resize(26 + 8);  // well inside the caption
    QTest::newRow("caption without terminator") << noTerminator;
  }
  void damagedDialogTemplatesAreRejected() {
    QFETCH(Bytes, data);
    const Bytes exact(data);
    QVERIFY(!afx::DialogTemplate::Parse(exact).has_value());
  }

  void damagedIconGroupsAreRejected() {
    HRSRC g = FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCE(128), MAKEINTRESOURCE(RT_GROUP_ICON_ID));
    QVERIFY(g != nullptr);
    const Bytes good(g->data.begin(), g->data.end());
    for (std::size_t n = 0; n < good.size(); ++n) {
      const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
      QVERIFY2(!afx::IconData::FromGroup(AfxGetResourceHandle(), cut, 32), qPrintable(QString("length %1").arg(n)));
    }
    Bytes cursor = good;
    cursor[2] = std::byte(2);  // a cursor group, not an icon group
    QVERIFY(!afx::IconData::FromGroup(AfxGetResourceHandle(), cursor, 32));
    Bytes empty = good;
    empty[4] = empty[5] = std::byte(0);
    QVERIFY(!afx::IconData::FromGroup(AfxGetResourceHandle(), empty, 32));
    Bytes missing = good;
    missing[6 + 12] = std::byte(0xE7);  // first entry names icon 999
    missing[6 + 13] = std::byte(0x03);
    QVERIFY(!afx::IconData::FromGroup(AfxGetResourceHandle(), missing, 32));
  }

  // --- Dialog units and the real geometry -------------------------------------------

  void convertsDialogUnits_data() {
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<QList<int>>("dlu");     // x, y, cx, cy
    QTest::addColumn<QList<int>>("pixels");  // x, y, width, height
    QTest::newRow("defaults 8 x 16") << 8 << 16 << QList<int>{4, 8, 10, 3} << QList<int>{8, 16, 20, 6};
    QTest::newRow("11 x 23: 2.75 up to 3") << 11 << 23 << QList<int>{1, 1, 0, 0} << QList<int>{3, 3, 0, 0};
    QTest::newRow("11 x 23: halves round up") << 11 << 23 << QList<int>{2, 4, 6, 12} << QList<int>{6, 12, 17, 35};
    QTest::newRow("11 x 23: 2.25 down to 2") << 11 << 23 << QList<int>{0, 0, 3, 0} << QList<int>{0, 0, 8, 0};
    QTest::newRow("11 x 23: the drill dialog") << 11 << 23 << QList<int>{319, 240, 370, 275}
                                               << QList<int>{877, 690, 1018, 791};
    QTest::newRow("11 x 23: negative, away from zero") << 11 << 23 << QList<int>{-1, -4, -2, -1}
                                                       << QList<int>{-3, -12, -6, -3};
    QTest::newRow("7 x 13") << 7 << 13 << QList<int>{131, 64, 12, 13} << QList<int>{229, 104, 21, 21};
  }
  void convertsDialogUnits() {
    QFETCH(int, baseX);
    QFETCH(int, baseY);
    QFETCH(QList<int>, dlu);
    QFETCH(QList<int>, pixels);
    afx::DialogUnits u;
    u.baseX = baseX;
    u.baseY = baseY;
    const afx::PixelRect r = u.ToPixels(dlu[0], dlu[1], dlu[2], dlu[3]);
    QCOMPARE((QList<int>{r.x, r.y, r.width, r.height}), pixels);
  }

  void baseWidthFromTheAlphabet_data() {
    QTest::addColumn<int>("width52");
    QTest::addColumn<int>("baseX");
    QTest::newRow("572 -> 11") << 572 << 11;
    QTest::newRow("546 -> 10.5 -> 11") << 546 << 11;
    QTest::newRow("545 -> 10") << 545 << 10;
    QTest::newRow("520 -> 10") << 520 << 10;
    QTest::newRow("0 -> 0") << 0 << 0;
  }
  void baseWidthFromTheAlphabet() {
    QFETCH(int, width52);
    QFETCH(int, baseX);
    QCOMPARE(afx::DialogUnits::BaseXFromAlphabetWidth(width52), baseX);
  }

  void controlsSitAtTheirTemplateRectangles() {
    CDialog dlg(IDD_PIMO_DIALOG);
    QVERIFY(dlg.Create());
    QtDialogWindow* dialog = Env::Dialog(dlg);
    QWidget* w = Env::Window(dlg);
    QVERIFY(dialog != nullptr && w != nullptr);
    const afx::DialogUnits u = dialog->units();
    QVERIFY(u.baseX > 0 && u.baseY > 0);
    const auto t = afx::DialogTemplate::Parse(Dialog130());
    QVERIFY(t.has_value());
    const afx::PixelRect client = u.ToPixels(0, 0, t->cx, t->cy);
    QCOMPARE(w->size(), QSize(client.width, client.height));
    for (size_t i = 0; i < t->items.size(); ++i) {
      const auto& d = t->items[i];
      const afx::PixelRect r = u.ToPixels(d.x, d.y, d.cx, d.cy);
      QCOMPARE(dialog->control(static_cast<int>(i))->geometry(), QRect(r.x, r.y, r.width, r.height));
    }
    dlg.DestroyWindow();
  }

  // --- Dialog manager ---------------------------------------------------------------

  void tabOrderAndGroupsFollowTheTemplate() {
    const afx::DialogTemplate t = Fixture(true);
    const afx::DialogManager m(t);
    QCOMPARE(m.tabOrder(), (std::vector<int>{0, 4, 5, 10}));
    std::vector<int> groups;
    for (size_t i = 0; i < t.items.size(); ++i) groups.push_back(m.groupOf(static_cast<int>(i)));
    QCOMPARE(groups, (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3}));
    QCOMPARE(m.initialFocus(), 0);
    QCOMPARE(m.itemIndexOf(26), 9);
    QCOMPARE(m.itemIndexOf(999), -1);
    afx::DialogTemplate noStops = t;
    for (auto& i : noStops.items) i.style &= ~WS_TABSTOP;
    QCOMPARE(afx::DialogManager(noStops).initialFocus(), -1);
  }

  void radiosUncheckOnlyAutomaticOnesOfTheirGroup_data() {
    QTest::addColumn<int>("clicked");
    QTest::addColumn<std::vector<int>>("unchecked");
    QTest::newRow("20: 21 (not the plain radio 22, not 24)") << 1 << std::vector<int>{2};
    QTest::newRow("21: 20") << 2 << std::vector<int>{1};
    QTest::newRow("24: alone in the edit's group") << 6 << std::vector<int>{};
    QTest::newRow("25: 26") << 8 << std::vector<int>{9};
    QTest::newRow("26: 25") << 9 << std::vector<int>{8};
  }
  void radiosUncheckOnlyAutomaticOnesOfTheirGroup() {
    QFETCH(int, clicked);
    QFETCH(std::vector<int>, unchecked);
    const afx::DialogTemplate t = Fixture(true);
    QCOMPARE(afx::DialogManager(t).radiosToUncheck(clicked), unchecked);
  }

  // In the drill's template "１" (1036) lies apart from "２" … "９" (1000 … 1007).
  void theDrillsRadioGroupsAreSplit() {
    const auto t = afx::DialogTemplate::Parse(Dialog130());
    QVERIFY(t.has_value());
    const afx::DialogManager m(*t);
    QVERIFY(m.radiosToUncheck(m.itemIndexOf(IDC_TABLE1)).empty());
    std::vector<int> others;
    for (int id = IDC_TABLE3; id <= IDC_TABLE9; ++id) others.push_back(m.itemIndexOf(id));
    QCOMPARE(m.radiosToUncheck(m.itemIndexOf(IDC_TABLE2)), others);
    QCOMPARE(m.initialFocus(), 0);
    // Tab stops: 133 push buttons and 36 edits, in template order.
    QCOMPARE(m.tabOrder().size(), size_t(169));
    for (size_t k = 1; k < m.tabOrder().size(); ++k) QVERIFY(m.tabOrder()[k - 1] < m.tabOrder()[k]);
  }

  // The tab stop a radio group shares when the program's notes ask for one, on the
  // fixture: (notes on, checked radio) -> the radios that are tab stops now.
  void sharedRadioTabStop_data() {
    QTest::addColumn<std::vector<int>>("noted");  // identifiers noted groupTabStop
    QTest::addColumn<int>("checked");              // item index, -1 for none
    QTest::addColumn<std::vector<int>>("stops");   // item indexes among the radios 1, 2, 3, 6, 8, 9
    QTest::newRow("no notes: the template's stops only") << std::vector<int>{} << -1 << std::vector<int>{};
    QTest::newRow("group of 20, 21: the first") << std::vector<int>{21} << -1 << std::vector<int>{1};
    QTest::newRow("group of 20, 21: the checked one") << std::vector<int>{20} << 2 << std::vector<int>{2};
    QTest::newRow("the plain radio 22 never") << std::vector<int>{22} << -1 << std::vector<int>{};
    QTest::newRow("two groups, one checked") << std::vector<int>{20, 26} << 9 << std::vector<int>{1, 9};
    QTest::newRow("a check elsewhere leaves the first") << std::vector<int>{25} << 2 << std::vector<int>{8};
  }
  void sharedRadioTabStop() {
    QFETCH(std::vector<int>, noted);
    QFETCH(int, checked);
    QFETCH(std::vector<int>, stops);
    const afx::DialogTemplate t = Fixture(true);
    std::vector<afx::ControlNote> list;
    for (int id : noted) list.push_back({.id = id, .groupTabStop = true});
    const afx::ControlNotes notes(9001, list, {});
    const afx::DialogManager m(t, &notes);
    std::vector<int> got;
    for (int i : {1, 2, 3, 6, 8, 9})
      if (m.isTabStop(i, [&](int r) { return r == checked; })) got.push_back(i);
    QCOMPARE(got, stops);
    // The template's own stops stay.
    for (int i : m.tabOrder()) QVERIFY(m.isTabStop(i, [](int) { return false; }));
  }

  // What assistive technologies call each control: (template, notes) -> name,
  // description and label of the last item. Items are "kind:caption", notes as below.
  void accessibleNaming_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("note");  // name|description|resultOf|label on the last item, or empty
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("label");  // the caption of the label related, or empty
    const auto row = [](const char* n, QStringList items, const char* note, const char* name, const char* desc,
                        const char* label) {
      QTest::newRow(n) << items << QString::fromUtf8(note) << QString::fromUtf8(name) << QString::fromUtf8(desc)
                       << QString::fromUtf8(label);
    };
    row("a button's caption", {"push:解答"}, "", "解答", "", "");
    row("mnemonic marks dropped", {"push:バージョン(&A)"}, "", "バージョン(A)", "", "");
    row("a literal ampersand", {"push:A&&B"}, "", "A&B", "", "");
    row("an edit: the label before it", {"static:名前(&N):", "edit:"}, "", "名前(N):", "", "名前(&N):");
    row("an edit after an edit: nothing", {"static:名前:", "edit:", "edit:"}, "", "", "", "");
    row("an edit after a button: nothing", {"push:OK", "edit:"}, "", "", "", "");
    row("the first item, an edit: nothing", {"edit:"}, "", "", "", "");
    row("the note names it", {"static:名前:", "edit:"}, "２×１の答え|||", "２×１の答え", "", "");
    row("the note's label", {"static:２ｘ１＝", "static:２ｘ２＝", "edit:"}, "||0|２ｘ１＝", "２ｘ２＝", "",
        "２ｘ１＝");
    row("a note without a name keeps the caption", {"push:Ｃ"}, "|６ばんめの 答えを 消す||", "Ｃ",
        "６ばんめの 答えを 消す", "");
    row("another control's text in the name", {"edit:7", "edit:"}, "{100}×６の答え|||", "7×６の答え", "", "");
    row("an unknown control reads as nothing", {"edit:7", "edit:"}, "{555}×６|||", "×６", "", "");
    row("the result in words", {"edit:○", "edit:"}, "|２×１|100|", "", "２×１ せいかい", "");
    row("a result without words is its text", {"edit:?", "edit:"}, "||100|", "", "?", "");
    row("no result yet", {"edit:", "edit:"}, "|２×１|100|", "", "２×１", "");
  }
  void accessibleNaming() {
    QFETCH(QStringList, items);
    QFETCH(QString, note);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, label);
    afx::DialogTemplate t;
    // Controls are 100, 101 … in order; labels have no identifier.
    for (const QString& spec : items) {
      const QString kind = spec.section(':', 0, 0);
      const int id = 100 + static_cast<int>(t.items.size());
      afx::DialogItem i = kind == "push"     ? Item(kButton, BS_PUSHBUTTON | WS_TABSTOP, id)
                          : kind == "edit"   ? Item(kEdit, WS_TABSTOP | WS_BORDER, id)
                                             : Item(kStatic, SS_LEFT, -1);
      i.text = spec.section(':', 1).toStdString();
      t.items.push_back(i);
    }
    const int last = static_cast<int>(t.items.size()) - 1;
    std::vector<afx::ControlNote> list;
    if (!note.isEmpty()) {
      const QStringList f = note.split('|');
      list.push_back({.id = 100 + last, .name = f[0].toStdString(), .description = f[1].toStdString(),
                      .resultOf = f[2].toInt(), .label = f[3].toStdString()});
    }
    const afx::ControlNotes notes(9002, list, {{"○", "せいかい"}});
    const afx::DialogManager m(t, &notes);
    const auto textOf = [&](int item) { return t.items[static_cast<size_t>(item)].text; };
    QCOMPARE(QString::fromStdString(m.naming().name(last, textOf)), name);
    QCOMPARE(QString::fromStdString(m.naming().description(last, textOf)), description);
    const int l = m.naming().labelOf(last);
    QCOMPARE(l >= 0 ? QString::fromStdString(t.items[static_cast<size_t>(l)].text) : QString(), label);
  }

  // A name or description that reads another control's text is told again when that
  // text changes: the controls that read item 0 are its dependents.
  void namesReadingATextDependOnIt() {
    afx::DialogTemplate t;
    for (int id : {100, 101, 102, 103}) t.items.push_back(Item(kEdit, WS_TABSTOP, id));
    const afx::ControlNotes notes(9003,
                                  {{.id = 101, .name = "{100}×１"},
                                   {.id = 102, .description = "{100}", .resultOf = 103},
                                   {.id = 103, .resultOf = 103}},
                                  {});
    const afx::DialogManager m(t, &notes);
    QCOMPARE(m.naming().dependents(0), (std::vector<int>{1, 2}));
    QCOMPARE(m.naming().dependents(3), (std::vector<int>{2, 3}));
    QVERIFY(m.naming().dependents(1).empty());
  }

  // A result is announced with its name and the words of its text; an emptied result
  // and a control that is no result are not.
  void resultsAreAnnounced_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    QTest::newRow("a result in words") << 1 << "○" << "２×１の まるつけ せいかい";
    QTest::newRow("a result without words") << 1 << "?" << "２×１の まるつけ ?";
    QTest::newRow("an emptied result") << 1 << "" << "";
    QTest::newRow("the answer, no result") << 0 << "2" << "";
  }
  void resultsAreAnnounced() {
    QFETCH(int, item);
    QFETCH(QString, text);
    QFETCH(QString, said);
    afx::DialogTemplate t;
    for (int id : {100, 101}) t.items.push_back(Item(kEdit, WS_TABSTOP, id));
    const afx::ControlNotes notes(9006,
                                  {{.id = 100, .name = "２×１の答え", .resultOf = 101},
                                   {.id = 101, .name = "２×１の まるつけ", .resultOf = 101}},
                                  {{"○", "せいかい"}});
    const afx::DialogManager m(t, &notes);
    QVERIFY(m.naming().isResult(1) && !m.naming().isResult(0));
    const auto textOf = [&](int i) { return i == item ? text.toStdString() : std::string(); };
    QCOMPARE(QString::fromStdString(m.naming().announcement(item, textOf)), said);
  }

  // The programs' notes are found by their template; a dialog without notes has none.
  void notesAreFoundByTemplate() {
    const afx::ControlNotes a(9004, {{.id = 1, .name = "a"}}, {});
    QCOMPARE(afx::ControlNotes::For(9004), &a);
    QCOMPARE(afx::ControlNotes::For(9005), nullptr);
    QCOMPARE(QString::fromStdString(afx::ControlNotes::FullWidth(42)), QStringLiteral("４２"));
  }

  void enterAndEscapeCommands_data() {
    QTest::addColumn<bool>("withDefault");
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("enter");
    for (bool def : {true, false}) {
      const int other = def ? 40 : IDOK;
      const char* d = def ? "with default button" : "without default button";
      QTest::addRow("%s: focused push button", d) << def << 0 << 10;
      QTest::addRow("%s: focused push button without tab stop", d) << def << 11 << 41;
      QTest::addRow("%s: focused last button", d) << def << 10 << 40;
      QTest::addRow("%s: focused edit", d) << def << 5 << other;
      QTest::addRow("%s: focused radio", d) << def << 1 << other;
      QTest::addRow("%s: focused check box", d) << def << 4 << other;
      QTest::addRow("%s: no focus", d) << def << -1 << other;
      QTest::addRow("%s: focus out of range", d) << def << 99 << other;
    }
  }
  void enterAndEscapeCommands() {
    QFETCH(bool, withDefault);
    QFETCH(int, focused);
    QFETCH(int, enter);
    const afx::DialogTemplate t = Fixture(withDefault);
    const afx::DialogManager m(t);
    QCOMPARE(m.enterCommand(focused), enter);
    QCOMPARE(m.escapeCommand(), IDCANCEL);
  }

  // The same rules through the real window of template 130.
  void keysInTheRealWindow_data() {
    QTest::addColumn<int>("focus");  // control id
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");  // -1: the dialog goes on
    QTest::newRow("Enter on 終了") << IDCANCEL << int(Qt::Key_Return) << IDCANCEL;
    QTest::newRow("Enter (keypad) on 終了") << IDCANCEL << int(Qt::Key_Enter) << IDCANCEL;
    QTest::newRow("Enter in an answer edit") << IDC_ANSWER1 << int(Qt::Key_Return) << IDOK;
    QTest::newRow("Enter in a read-only edit") << IDC_LEFT1 << int(Qt::Key_Return) << IDOK;
    QTest::newRow("Enter on a digit button: its own command") << IDC_DIGIT1_1 << int(Qt::Key_Return) << -1;
    QTest::newRow("Esc in an answer edit") << IDC_ANSWER1 << int(Qt::Key_Escape) << IDCANCEL;
    QTest::newRow("Esc on a digit button") << IDC_DIGIT1_1 << int(Qt::Key_Escape) << IDCANCEL;
  }
  void keysInTheRealWindow() {
    QFETCH(int, focus);
    QFETCH(int, key);
    QFETCH(int, result);
    CDialog dlg(IDD_PIMO_DIALOG);
    QVERIFY(dlg.Create());
    QWidget* w = Env::Control(dlg, focus);
    w->setFocus();
    QTest::keyClick(w, Qt::Key(key));
    QCOMPARE(dlg.endResult(), result);
    dlg.DestroyWindow();
  }

  void theFocusChainIsTheTabOrder() {
    CDialog dlg(IDD_PIMO_DIALOG);
    QVERIFY(dlg.Create());
    QtDialogWindow* dialog = Env::Dialog(dlg);
    QWidget* w = Env::Window(dlg);
    const auto t = afx::DialogTemplate::Parse(Dialog130());
    const afx::DialogManager m(*t);
    QCOMPARE(w->focusWidget(), dialog->control(m.initialFocus()));
    std::vector<int> chain;
    QWidget* start = dialog->control(m.tabOrder().front());
    QWidget* c = start;
    do {
      if (c->focusPolicy() & Qt::TabFocus) chain.push_back(dialog->itemOf(c));
      c = c->nextInFocusChain();
    } while (c != start && chain.size() <= t->items.size());
    QCOMPARE(chain, m.tabOrder());
    dlg.DestroyWindow();
  }

  // The dialog manager of a backend without one of its own, on the fixture: what each
  // user action does to the window and reports, in order. "tab 0" is Tab on item 0.
  void portableDialogManager_data() {
    QTest::addColumn<bool>("withDefault");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("unavailable");  // a hidden or disabled control, -1 for none
    QTest::addColumn<int>("checked");      // a radio button checked before, -1 for none
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("log");
    const auto row = [](const char* name, bool def, const char* action, int unavailable, int checked, bool taken,
                        QStringList log) {
      QTest::newRow(name) << def << QString(action) << unavailable << checked << taken << log;
    };
    // Tab stops: 0, 4, 5, 10.
    row("tab: the next tab stop", true, "tab 0", -1, -1, true, {"focus 4 forward"});
    row("tab: round the end", true, "tab 10", -1, -1, true, {"focus 0 forward"});
    row("tab: from a control that is no tab stop", true, "tab 1", -1, -1, true, {"focus 4 forward"});
    row("tab: from the last control, no tab stop", true, "tab 11", -1, -1, true, {"focus 0 forward"});
    row("tab: no focus starts at the first", true, "tab -1", -1, -1, true, {"focus 0 forward"});
    row("tab: past a disabled tab stop", true, "tab 0", 4, -1, true, {"focus 5 forward"});
    row("shift+tab: the previous tab stop", true, "backtab 5", -1, -1, true, {"focus 4 backward"});
    row("shift+tab: round the start", true, "backtab 0", -1, -1, true, {"focus 10 backward"});
    row("shift+tab: no focus starts at the last", true, "backtab -1", -1, -1, true, {"focus 10 backward"});
    row("shift+tab: past a disabled tab stop", true, "backtab 10", 5, -1, true, {"focus 4 backward"});
    // Clicks: an automatic radio button is checked and its group cleared first.
    row("click: automatic radio", true, "click 1", -1, -1, true, {"check 1 on", "check 2 off", "clicked 1"});
    row("click: automatic radio beside a label", true, "click 9", -1, 8, true,
        {"check 9 on", "check 8 off", "clicked 9"});
    row("click: plain radio is the program's", true, "click 3", -1, -1, true, {"clicked 3"});
    row("click: push button", true, "click 0", -1, -1, true, {"clicked 0"});
    row("click: check box", true, "click 4", -1, -1, true, {"clicked 4"});
    // Enter, Esc and F1 become commands.
    row("enter: the focused push button, from it", true, "enter 0", -1, -1, true, {"command 10 from 0"});
    row("enter: the default button, from it", true, "enter 5", -1, -1, true, {"command 40 from 10"});
    row("enter: IDOK without a default button", false, "enter 5", -1, -1, true, {"command 1 from -1"});
    row("esc: IDCANCEL", true, "esc 0", -1, -1, true, {"command 2 from -1"});
    row("f1: help", true, "help 5", -1, -1, true, {"help"});
    // Arrows: within the group; a radio button reached unchecked is clicked.
    row("right: the next radio, clicked", true, "right 8", -1, 8, true,
        {"focus 9 forward", "check 9 on", "check 8 off", "clicked 9"});
    row("left: the previous radio, clicked", true, "left 10", -1, 8, true,
        {"focus 9 backward", "check 9 on", "check 8 off", "clicked 9"});
    row("right: round the group past the label, clicked", true, "right 11", -1, -1, true,
        {"focus 8 forward", "check 8 on", "check 9 off", "clicked 8"});
    row("down: onto a checked radio, no click", true, "down 8", -1, 9, true, {"focus 9 forward"});
    row("up: onto a check box, no click", true, "up 1", -1, -1, true, {"focus 4 backward"});
    row("right: past a disabled radio", true, "right 1", 2, -1, true, {"focus 3 forward"});
    row("right: the edit keeps its arrows", true, "right 5", -1, -1, false, {});
    row("right: a group of one takes the key and stays", true, "right 0", -1, -1, true, {});
    row("right: from no control stays with it", true, "right -1", -1, -1, false, {});
    // The first focus.
    row("opened: TRUE gives the first tab stop the focus", true, "opened 1", -1, -1, true, {"focus 0 set"});
    row("opened: FALSE leaves the focus", true, "opened 0", -1, -1, true, {});
  }
  void portableDialogManager() {
    QFETCH(bool, withDefault);
    QFETCH(QString, action);
    QFETCH(int, unavailable);
    QFETCH(int, checked);
    QFETCH(bool, taken);
    QFETCH(QStringList, log);
    const afx::DialogTemplate t = Fixture(withDefault);
    const afx::DialogManager rules(t);
    RecordingWindow w(t.items.size());
    w.unavailable = unavailable;
    if (checked >= 0) w.setChecked(checked);
    afx::PortableDialogManager manager(rules, t, w, w);
    const QStringList words = action.split(' ');
    const QString verb = words[0];
    const int item = words[1].toInt();
    bool took = true;
    if (verb == "click") manager.click(item);
    else if (verb == "opened") manager.opened(item != 0);
    else if (verb == "enter") took = manager.key(afx::DialogKey::Enter, item);
    else if (verb == "esc") took = manager.key(afx::DialogKey::Escape, item);
    else if (verb == "help") took = manager.key(afx::DialogKey::Help, item);
    else {
      const std::map<QString, afx::NavKey> nav{{"tab", afx::NavKey::Tab},   {"backtab", afx::NavKey::BackTab},
                                               {"left", afx::NavKey::Left}, {"right", afx::NavKey::Right},
                                               {"up", afx::NavKey::Up},     {"down", afx::NavKey::Down}};
      QVERIFY2(nav.count(verb) == 1, qPrintable(verb));
      took = manager.key(nav.at(verb), item);
    }
    QCOMPARE(w.log, log);
    QCOMPARE(took, taken);
  }

  void tabFindsNothingWithoutTabStops() {
    afx::DialogTemplate t = Fixture(true);
    for (auto& i : t.items) i.style &= ~WS_TABSTOP;
    const afx::DialogManager rules(t);
    RecordingWindow w(t.items.size());
    afx::PortableDialogManager manager(rules, t, w, w);
    QVERIFY(!manager.key(afx::NavKey::Tab, 0));
    QVERIFY(!manager.key(afx::NavKey::BackTab, -1));
    QVERIFY(w.log.isEmpty());
  }

  // The standard system menu, as the dialog's styles allow; none without WS_SYSMENU.
  void standardSystemMenu_data() {
    QTest::addColumn<uint>("style");
    QTest::addColumn<std::vector<int>>("ids");  // 0 for a separator
    const int r = SC_RESTORE, m = SC_MOVE, n = SC_MINIMIZE, x = SC_MAXIMIZE, c = SC_CLOSE;
    QTest::newRow("no system menu") << uint(WS_CAPTION | WS_MINIMIZEBOX) << std::vector<int>{};
    QTest::newRow("system menu") << uint(WS_SYSMENU) << std::vector<int>{r, m, 0, c};
    QTest::newRow("with minimise box") << uint(WS_SYSMENU | WS_MINIMIZEBOX) << std::vector<int>{r, m, n, 0, c};
    QTest::newRow("with both boxes") << uint(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
                                     << std::vector<int>{r, m, n, x, 0, c};
  }
  void standardSystemMenu() {
    QFETCH(uint, style);
    QFETCH(std::vector<int>, ids);
    afx::DialogTemplate t = Fixture(true);
    t.style = style;
    const afx::DialogManager rules(t);
    RecordingWindow w(t.items.size());
    const auto menu = afx::PortableDialogManager(rules, t, w, w).systemMenu();
    std::vector<int> got;
    for (const auto& item : menu) {
      got.push_back((item.flags & MF_SEPARATOR) ? 0 : static_cast<int>(item.id));
      QCOMPARE(item.text.empty(), (item.flags & MF_SEPARATOR) != 0);
    }
    QCOMPARE(got, ids);
  }

  // Tab in the real window goes the tab order, past a disabled control, and an edit it
  // reaches selects its text, as the keyboard's focus does.
  void tabKeysInTheRealWindow() {
    CDialog dlg(IDD_PIMO_DIALOG);
    QVERIFY(dlg.Create());
    QtDialogWindow* dialog = Env::Dialog(dlg);
    QWidget* w = Env::Window(dlg);
    // Focus events, and so an edit's selection, reach the active window only.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const auto t = afx::DialogTemplate::Parse(Dialog130());
    const afx::DialogManager m(*t);
    const auto& order = m.tabOrder();
    // An edit among the tab stops, with the two after it.
    size_t k = 0;
    while (k + 2 < order.size() && t->items[static_cast<size_t>(order[k])].kind() != afx::ControlKind::Edit) ++k;
    QVERIFY(k >= 1 && k + 2 < order.size());
    auto* edit = qobject_cast<QLineEdit*>(dialog->control(order[k]));
    QVERIFY(edit != nullptr);
    edit->setText(QStringLiteral("12"));
    dialog->control(order[k - 1])->setFocus();
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QStringLiteral("12"));
    dialog->control(order[k + 1])->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), dialog->control(order[k + 2]));
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w->focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Backtab);
    QCOMPARE(w->focusWidget(), dialog->control(order[k - 1]));
    // Round the ends.
    dialog->control(order.back())->setFocus();
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), dialog->control(order.front()));
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w->focusWidget(), dialog->control(order.back()));
    dlg.DestroyWindow();
  }

  // One UTF-8 decoder for the resource texts (lenient: a broken sequence is U+FFFD)
  // and for the window title (strict: any flaw refuses the whole title).
  void utf8Sequences_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("ASCII") << QByteArray("A") << 0x41u << 1 << true;
    QTest::newRow("two bytes") << QByteArray("\xC3\xA9") << 0xE9u << 2 << true;
    QTest::newRow("three bytes") << QByteArray("\xE4\xB9\x9D") << 0x4E5Du << 3 << true;
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << 0x1F600u << 4 << true;
    QTest::newRow("overlong: its value, not well formed") << QByteArray("\xC0\x80", 2) << 0u << 2 << false;
    QTest::newRow("surrogate: its value, not well formed") << QByteArray("\xED\xA0\x80") << 0xD800u << 3 << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << 0x110000u << 4 << false;
    QTest::newRow("continuation byte alone") << QByteArray("\x80") << 0xFFFDu << 1 << false;
    QTest::newRow("no lead byte F8") << QByteArray("\xF8\x88\x80\x80\x80") << 0xFFFDu << 1 << false;
    QTest::newRow("cut short") << QByteArray("\xE4\xB9") << 0xFFFDu << 1 << false;
    QTest::newRow("broken at the third byte") << QByteArray("\xE4\xB9" "A") << 0xFFFDu << 2 << false;
  }
  void utf8Sequences() {
    QFETCH(QByteArray, bytes);
    QFETCH(uint, codePoint);
    QFETCH(int, length);
    QFETCH(bool, wellFormed);
    const std::string_view s(bytes.constData(), static_cast<size_t>(bytes.size()));
    const afx::Utf8Sequence seq = afx::DecodeUtf8At(s, 0);
    QCOMPARE(uint(seq.codePoint), codePoint);
    QCOMPARE(int(seq.length), length);
    QCOMPARE(seq.wellFormed, wellFormed);
  }

  void utf8ToUtf16KeepsGoingPastBrokenSequences() {
    QCOMPARE(afx::Utf8ToUtf16("a\xE4\xB9" "b\x80\xF0\x9F\x98\x80"),
             (std::u16string{u'a', 0xFFFD, u'b', 0xFFFD, 0xD83D, 0xDE00}));
    QCOMPARE(afx::Utf8ToUtf16("\xF4\x90\x80\x80"), std::u16string(1, char16_t(0xFFFD)));
  }

  // --- Data exchange against change notifications -----------------------------------

  void typingNotifiesTheDialog() {
    LayerExchangeDialog dlg;
    QVERIFY(dlg.Create());
    auto* e = qobject_cast<QLineEdit*>(Env::Control(dlg, IDC_ANSWER1));
    e->setFocus();
    QTest::keyClicks(e, "abc");
    QCOMPARE(dlg.m_nChanges, 3);
    // The program's own writes outside a data exchange notify as well.
    dlg.SetDlgItemText(IDC_ANSWER1, "xyz");
    QCOMPARE(dlg.m_nChanges, 4);
    dlg.DestroyWindow();
  }

  void notificationsAreDroppedWhileAnExchangeRuns() {
    LayerExchangeDialog dlg;
    QVERIFY(dlg.Create());
    auto* e = qobject_cast<QLineEdit*>(Env::Control(dlg, IDC_ANSWER1));
    QSignalSpy changed(e, &QLineEdit::textChanged);
    const int changesBefore = dlg.m_nChanges;
    dlg.m_strText = "new";
    QVERIFY(dlg.UpdateData(FALSE));
    QCOMPARE(e->text(), QStringLiteral("new"));
    QCOMPARE(changed.count(), 1);                  // the control did change …
    QCOMPARE(dlg.m_nChanges, changesBefore);       // … but the dialog was not told
    QVERIFY(dlg.m_bRunningSeen);
    QVERIFY(!dlg.exchangeRunning());
    // After the exchange, notifications arrive again.
    QTest::keyClicks(e, "!");
    QCOMPARE(dlg.m_nChanges, changesBefore + 1);
    dlg.DestroyWindow();
  }

  void writingUnchangedTextLeavesTheEditAlone_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << "hello";
    QTest::newRow("Japanese") << "正解です";
    QTest::newRow("spaces kept") << " 12 ";
  }
  void writingUnchangedTextLeavesTheEditAlone() {
    QFETCH(QString, text);
    LayerExchangeDialog dlg;
    QVERIFY(dlg.Create());
    auto* e = qobject_cast<QLineEdit*>(Env::Control(dlg, IDC_ANSWER1));
    auto* n = qobject_cast<QLineEdit*>(Env::Control(dlg, IDC_LEFT1));
    e->setFocus();
    QInputMethodEvent typed;  // as an input method commits it
    typed.setCommitString(text);
    QApplication::sendEvent(e, &typed);
    QVERIFY(dlg.UpdateData(TRUE));
    QCOMPARE(QString::fromStdString(dlg.m_strText.str()), text);
    e->setSelection(1, 2);
    const int cursor = e->cursorPosition();
    QSignalSpy changed(e, &QLineEdit::textChanged);
    QSignalSpy numberChanged(n, &QLineEdit::textChanged);
    const int changes = dlg.m_nChanges;
    QVERIFY(dlg.UpdateData(FALSE));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(numberChanged.count(), 0);  // "0" written over "0"
    QCOMPARE(e->cursorPosition(), cursor);
    QCOMPARE(e->selectionStart(), 1);
    QCOMPARE(e->selectedText(), text.mid(1, 2));
    QCOMPARE(dlg.m_nChanges, changes);
    // A changed text is written, and the write is seen by the control.
    dlg.m_strText = CString(text.toStdString() + "!");
    QVERIFY(dlg.UpdateData(FALSE));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(e->text(), text + "!");
    dlg.DestroyWindow();
  }

  // Reading a number: decimal, optionally signed, blanks around it; anything else fails
  // the exchange, and the exchanges after it in the same run do not happen.
  void readingNumbers_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("12") << "12" << true << 12;
    QTest::newRow("-3") << "-3" << true << -3;
    QTest::newRow("blank before") << " 7" << true << 7;
    QTest::newRow("blank after") << "7 " << true << 7;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("text") << "abc" << false << 0;
    QTest::newRow("number then text") << "12abc" << false << 0;
    QTest::newRow("one too large") << "2147483648" << false << 0;
    QTest::newRow("far too large") << "99999999999999999999" << false << 0;
    QTest::newRow("full-width digits") << "１２" << false << 0;
  }
  void readingNumbers() {
    QFETCH(QString, shown);
    QFETCH(bool, ok);
    QFETCH(int, value);
    LayerExchangeDialog dlg;
    QVERIFY(dlg.Create());
    dlg.m_nNumber = 555;
    qobject_cast<QLineEdit*>(Env::Control(dlg, IDC_LEFT1))->setText(shown);
    qobject_cast<QLineEdit*>(Env::Control(dlg, IDC_ANSWER1))->setText("later");
    QCOMPARE(bool(dlg.UpdateData(TRUE)), ok);
    QCOMPARE(dlg.m_nNumber, ok ? value : 555);
    QCOMPARE(dlg.m_strText, CString(ok ? "later" : ""));
    dlg.DestroyWindow();
  }

  // --- WinExec ----------------------------------------------------------------------

  void splitsCommandLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<std::vector<std::string>>("words");
    QTest::newRow("bare name") << "pimox" << std::vector<std::string>{"pimox"};
    QTest::newRow("blanks around") << "  pimox \t" << std::vector<std::string>{"pimox"};
    QTest::newRow("arguments") << "pimox a  b" << std::vector<std::string>{"pimox", "a", "b"};
    QTest::newRow("quoted name with a space") << "\"my prog\" x" << std::vector<std::string>{"my prog", "x"};
    QTest::newRow("quotes inside a word") << "a\"b c\"d" << std::vector<std::string>{"ab cd"};
    QTest::newRow("empty quotes") << "\"\"" << std::vector<std::string>{""};
    QTest::newRow("empty") << "" << std::vector<std::string>{};
    QTest::newRow("blanks only") << " \t " << std::vector<std::string>{};
    QTest::newRow("semicolon is no separator")
        << "pimox; rm -rf ~" << std::vector<std::string>{"pimox;", "rm", "-rf", "~"};
    QTest::newRow("shell syntax stays literal")
        << "$(id) `id` a|b >f <g &" << std::vector<std::string>{"$(id)", "`id`", "a|b", ">f", "<g", "&"};
    QTest::newRow("backslash kept") << "a\\b" << std::vector<std::string>{"a\\b"};
    QTest::newRow("glob kept") << "pim*x" << std::vector<std::string>{"pim*x"};
  }
  void splitsCommandLines() {
    QFETCH(QString, line);
    QFETCH(std::vector<std::string>, words);
    QCOMPARE(afx::SplitCommandLine(line.toStdString()), words);
  }

  void resolvesProgramNames_data() {
    QTest::addColumn<QString>("exeDir");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resolved");
    const QStringList both{"/opt/kuku/pimox", "/usr/bin/pimox", "/usr/local/bin/pimox"};
    QTest::newRow("beside the program first") << "/opt/kuku" << QStringList{"/usr/bin"} << both << "pimox"
                                              << "/opt/kuku/pimox";
    QTest::newRow("then the search path") << "/opt/other" << QStringList{"/usr/bin"} << both << "pimox"
                                          << "/usr/bin/pimox";
    QTest::newRow("search path in order") << "/opt/other" << QStringList{"/usr/local/bin", "/usr/bin"} << both
                                          << "pimox" << "/usr/local/bin/pimox";
    QTest::newRow("relative and empty entries never")
        << "/opt/other" << QStringList{"", ".", "bin", "./bin", "~/bin"}
        << QStringList{"pimox", "./pimox", "bin/pimox", "./bin/pimox", "~/bin/pimox", "/pimox"} << "pimox" << "";
    QTest::newRow("relative entry skipped, absolute one used")
        << "/opt/other" << QStringList{".", "/usr/bin"} << QStringList{"./pimox", "/usr/bin/pimox"} << "pimox"
        << "/usr/bin/pimox";
    QTest::newRow("trailing slashes") << "/opt/kuku/" << QStringList{} << both << "pimox" << "/opt/kuku/pimox";
    QTest::newRow("trailing slash on a path entry") << "/opt/other" << QStringList{"/usr/bin/"} << both << "pimox"
                                                    << "/usr/bin/pimox";
    QTest::newRow("no program folder") << "" << QStringList{"/usr/bin"} << both << "pimox" << "/usr/bin/pimox";
    QTest::newRow("not found") << "/opt/kuku" << QStringList{"/usr/bin"} << QStringList{} << "pimox" << "";
    QTest::newRow("absolute name as is") << "/opt/kuku" << QStringList{"/usr/bin"} << both << "/usr/bin/pimox"
                                         << "/usr/bin/pimox";
    QTest::newRow("relative name with a slash as is")
        << "/opt/kuku" << QStringList{} << QStringList{"./pimox"} << "./pimox" << "./pimox";
    QTest::newRow("name with a slash not searched")
        << "/opt/kuku" << QStringList{"/usr/bin"} << QStringList{"/opt/kuku/sub/pimox", "/usr/bin/sub/pimox"}
        << "sub/pimox" << "";
    QTest::newRow("absolute name missing") << "/opt/kuku" << QStringList{} << both << "/bin/pimox" << "";
    QTest::newRow("empty name") << "/opt/kuku" << QStringList{} << QStringList{"/opt/kuku/"} << "" << "";
    QTest::newRow("space in the name") << "/opt/kuku" << QStringList{} << QStringList{"/opt/kuku/my prog"}
                                       << "my prog" << "/opt/kuku/my prog";
    QTest::newRow("metacharacters are part of the name")
        << "/opt/kuku" << QStringList{} << both << "pimox;" << "";
  }
  void resolvesProgramNames() {
    QFETCH(QString, exeDir);
    QFETCH(QStringList, path);
    QFETCH(QStringList, executables);
    QFETCH(QString, name);
    QFETCH(QString, resolved);
    RecordingLauncher l;
    l.exeDir = exeDir.toStdString();
    for (const auto& p : path) l.path.push_back(p.toStdString());
    for (const auto& e : executables) l.executables.push_back(e.toStdString());
    QCOMPARE(QString::fromStdString(afx::ResolveProgram(l, name.toStdString())), resolved);
    QVERIFY(l.starts.empty());
  }

  void winExecStartsTheResolvedProgramWithItsWords() {
    auto& l = Env::launcher();
    l.exeDir = "/opt/kuku";
    l.path = {"/usr/bin"};
    l.executables = {"/opt/kuku/pimox", "/usr/bin/pimox"};
    QVERIFY(WinExec("pimox", SW_SHOW) > 31);
    QVERIFY(WinExec("pimox \"a b\" $HOME;x", SW_SHOW) > 31);
    QCOMPARE(l.starts.size(), size_t(2));
    QCOMPARE(l.starts[0].path, std::string("/opt/kuku/pimox"));
    QCOMPARE(l.starts[0].args, std::vector<std::string>{"pimox"});
    QCOMPARE(l.starts[1].args, (std::vector<std::string>{"pimox", "a b", "$HOME;x"}));
    QCOMPARE(WinExec("missing", SW_SHOW), UINT(2));
    QCOMPARE(WinExec("", SW_SHOW), UINT(2));
    QCOMPARE(WinExec("   ", SW_SHOW), UINT(2));
    QCOMPARE(WinExec(nullptr, SW_SHOW), UINT(0));
    QCOMPARE(l.starts.size(), size_t(2));
  }
};

QTEST_MAIN(TestLayer)
#include "tst_layer.moc"
