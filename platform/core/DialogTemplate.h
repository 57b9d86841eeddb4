// DialogTemplate: an extended dialog template (DIALOGEX) decoded from its resource bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ResourceName.h"

namespace afx {

enum class ControlKind { PushButton, DefPushButton, AutoRadio, Radio, CheckBox, GroupBox, Edit, Static, Icon, Other };

struct DialogItem {
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  int id = -1;
  ResourceName windowClass;  // ordinal 0x80 button, 0x81 edit, 0x82 static … or a class name
  std::string text;          // UTF-8 caption, when the title is a string
  std::optional<std::uint16_t> titleId;  // when the title is an ordinal (e.g. an icon resource)

  ControlKind kind() const;
  bool tabStop() const;
  bool group() const;
};

struct DialogTemplate {
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::string caption;
  bool hasFont = false;
  int pointSize = 0;
  int weight = 0;
  bool italic = false;
  int charset = 0;
  std::string typeface;
  std::vector<DialogItem> items;
  // The resource bytes it was decoded from, for a backend whose platform builds
  // dialogs from templates itself (valid while the module that holds them lives).
  std::span<const std::byte> bytes;

  // Decodes a DIALOGEX resource; nothing (and the reason) when it is damaged or of
  // another kind.
  static std::optional<DialogTemplate> Parse(std::span<const std::byte> data, std::string* error = nullptr);
};

}  // namespace afx
