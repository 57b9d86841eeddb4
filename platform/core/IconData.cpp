// IconData: icon groups turned back into icon files.
#include "IconData.h"

#include <map>
#include <memory>
#include <tuple>

#include "AfxConstants.h"
#include "ByteReader.h"
#include "Module.h"
#include "ResourceName.h"

namespace afx {
namespace {
void Put16(std::vector<std::byte>& v, unsigned x) {
  v.push_back(std::byte(x & 0xFF));
  v.push_back(std::byte((x >> 8) & 0xFF));
}
void Put32(std::vector<std::byte>& v, std::uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
}  // namespace

std::optional<IconData> IconData::FromGroup(HINSTANCE module, std::span<const std::byte> group, int size) {
  // Group directory: reserved, type 1, count; then 14-byte entries naming RT_ICON ids.
  ByteReader r(group);
  r.u16();
  const auto type = r.u16();
  const auto count = r.u16();
  if (!r.ok() || type != 1 || count == 0) return std::nullopt;
  struct Entry {
    std::uint8_t w, h, colors, reserved;
    std::uint16_t planes, bits;
    std::span<const std::byte> data;
  };
  std::vector<Entry> entries;
  for (unsigned i = 0; i < count; ++i) {
    Entry e{};
    e.w = r.u8();
    e.h = r.u8();
    e.colors = r.u8();
    e.reserved = r.u8();
    e.planes = r.u16();
    e.bits = r.u16();
    r.u32();  // bytes in resource
    const auto id = r.u16();
    if (!r.ok()) return std::nullopt;
    const ResourceEntry* img = module->Find(ResourceName::Id(RT_ICON_ID), ResourceName::Id(id));
    if (img == nullptr || img->data.empty()) return std::nullopt;
    e.data = img->data;
    entries.push_back(e);
  }
  IconData icon;
  icon.m_size = size;
  auto& out = icon.m_ico;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, count);
  std::uint32_t offset = 6 + 16 * count;
  for (const auto& e : entries) {
    out.push_back(std::byte(e.w));
    out.push_back(std::byte(e.h));
    out.push_back(std::byte(e.colors));
    out.push_back(std::byte(0));
    Put16(out, e.planes);
    Put16(out, e.bits);
    Put32(out, static_cast<std::uint32_t>(e.data.size()));
    Put32(out, offset);
    icon.m_images.push_back({e.w ? e.w : 256, e.h ? e.h : 256, e.bits, offset, e.data.size()});
    offset += static_cast<std::uint32_t>(e.data.size());
  }
  for (const auto& e : entries) out.insert(out.end(), e.data.begin(), e.data.end());
  return icon;
}

std::span<const std::byte> IconData::imageBytes(std::size_t i) const {
  if (i >= m_images.size()) return {};
  return std::span<const std::byte>(m_ico).subspan(m_images[i].offset, m_images[i].length);
}

HICON IconData::Load(HINSTANCE module, LPCSTR name, int size) {
  if (module == nullptr) return nullptr;
  const auto rn = ResourceName::FromApi(name);
  if (!rn) return nullptr;
  const ResourceEntry* group = module->Find(ResourceName::Id(RT_GROUP_ICON_ID), *rn);
  if (group == nullptr) return nullptr;
  static std::map<std::tuple<const ResourceEntry*, int>, std::unique_ptr<IconData>> cache;
  auto& slot = cache[{group, size}];
  if (!slot) {
    auto icon = FromGroup(module, group->data, size);
    if (!icon) return nullptr;
    slot = std::make_unique<IconData>(std::move(*icon));
  }
  return slot.get();
}

}  // namespace afx
