// DialogTemplate: decoding of extended dialog templates, every field bounds-checked.
#include "DialogTemplate.h"

#include "AfxConstants.h"
#include "ByteReader.h"
#include "NameField.h"

namespace afx {
namespace {

constexpr WORD kButtonClass = 0x80;
constexpr WORD kEditClass = 0x81;
constexpr WORD kStaticClass = 0x82;

std::optional<DialogTemplate> Failed(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

ControlKind DialogItem::kind() const {
  const DWORD type = style & BS_TYPEMASK;
  if (windowClass.isId && windowClass.id == kButtonClass) {
    switch (type) {
      case BS_PUSHBUTTON: return ControlKind::PushButton;
      case BS_DEFPUSHBUTTON: return ControlKind::DefPushButton;
      case BS_AUTORADIOBUTTON: return ControlKind::AutoRadio;
      case BS_RADIOBUTTON: return ControlKind::Radio;
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX: return ControlKind::CheckBox;
      case BS_GROUPBOX: return ControlKind::GroupBox;
      default: return ControlKind::Other;
    }
  }
  if (windowClass.isId && windowClass.id == kEditClass) return ControlKind::Edit;
  if (windowClass.isId && windowClass.id == kStaticClass)
    return (style & SS_TYPEMASK) == SS_ICON ? ControlKind::Icon : ControlKind::Static;
  return ControlKind::Other;
}

bool DialogItem::tabStop() const { return (style & WS_TABSTOP) != 0; }
bool DialogItem::group() const { return (style & WS_GROUP) != 0; }

std::optional<DialogTemplate> DialogTemplate::Parse(std::span<const std::byte> data, std::string* error) {
  ByteReader r(data);
  const auto version = r.u16();
  const auto signature = r.u16();
  if (!r.ok() || version != 1 || signature != 0xFFFF) return Failed(error, "not an extended dialog template");
  DialogTemplate t;
  t.bytes = data;
  r.u32();  // help id
  t.exStyle = r.u32();
  t.style = r.u32();
  const auto count = r.u16();
  t.x = r.i16();
  t.y = r.i16();
  t.cx = r.i16();
  t.cy = r.i16();
  if (!NameField::Read(r)) return Failed(error, "truncated menu name");
  if (!NameField::Read(r)) return Failed(error, "truncated class name");
  t.caption = Utf16ToUtf8(r.sz16());
  if (!r.ok()) return Failed(error, "truncated caption");
  if (t.style & DS_SETFONT) {
    t.hasFont = true;
    t.pointSize = r.u16();
    t.weight = r.u16();
    t.italic = r.u8() != 0;
    t.charset = r.u8();
    t.typeface = Utf16ToUtf8(r.sz16());
    if (!r.ok()) return Failed(error, "truncated font");
  }
  t.items.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    r.align(4);
    DialogItem item;
    r.u32();  // help id
    item.exStyle = r.u32();
    item.style = r.u32();
    item.x = r.i16();
    item.y = r.i16();
    item.cx = r.i16();
    item.cy = r.i16();
    item.id = static_cast<int>(static_cast<std::int32_t>(r.u32()));
    if (!r.ok()) return Failed(error, "truncated control");
    const auto windowClass = NameField::Read(r);
    if (!windowClass) return Failed(error, "truncated control class");
    item.windowClass = windowClass->name();
    const auto title = NameField::Read(r);
    if (!title) return Failed(error, "truncated control title");
    item.titleId = title->ordinal;
    item.text = Utf16ToUtf8(title->text);
    const auto extra = r.u16();
    r.skip(extra);
    if (!r.ok()) return Failed(error, "truncated control data");
    // A 16-bit identifier -1 reads back as 0xFFFF in older writers.
    if (item.id == 0xFFFF) item.id = -1;
    t.items.push_back(std::move(item));
  }
  return t;
}

}  // namespace afx
