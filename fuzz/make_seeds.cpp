// make_seeds: writes the fuzz targets' seed corpora from the programs' own compiled
// resources and recordings.
//   make_seeds <out-dir> <file.res>... [--wav <file.wav>...]
// <out-dir>/resource_file gets each image with at most two recordings kept (the whole
// drill image is 7 MB of sound); dialog_template, string_block and icon_group get one
// file per resource of that type; wave_image gets the four smallest recordings.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AfxConstants.h"
#include "ResourceImageWriter.h"
#include "ResourceFile.h"

namespace {
namespace fs = std::filesystem;

std::vector<std::byte> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> out(raw.size());
  std::transform(raw.begin(), raw.end(), out.begin(), [](char c) { return std::byte(c); });
  return out;
}

void WriteFile(const fs::path& p, std::span<const std::byte> data) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

const char* Folder(WORD type) {
  switch (type) {
    case RT_DIALOG_ID: return "dialog_template";
    case RT_STRING_ID: return "string_block";
    case RT_GROUP_ICON_ID: return "icon_group";
    default: return nullptr;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_seeds <out-dir> <file.res>... [--wav <file.wav>...]\n");
    return 2;
  }
  const fs::path out = argv[1];
  std::vector<fs::path> resFiles, wavFiles;
  bool wav = false;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--wav") wav = true;
    else (wav ? wavFiles : resFiles).push_back(argv[i]);
  }

  for (const auto& res : resFiles) {
    const auto image = ReadFile(res);
    std::string error;
    auto file = afx::ResourceFile::Parse(image, &error);
    if (!file) {
      std::fprintf(stderr, "make_seeds: %s: %s\n", res.c_str(), error.c_str());
      return 1;
    }
    const std::string stem = res.stem().string();
    afx::ResourceImageWriter small;
    int sounds = 0;
    for (const auto& e : file->entries()) {
      if (!e.name.isId) continue;  // the programs name every resource by number
      if (!e.type.isId) {
        if (e.type.name == u"SOUND" && sounds++ < 2) small.Add(e.type.name, e.name.id, e.data);
        continue;
      }
      small.Add(e.type.id, e.name.id, e.data);
      if (const char* folder = Folder(e.type.id))
        WriteFile(out / folder / (stem + "-" + std::to_string(e.name.id)), e.data);
    }
    WriteFile(out / "resource_file" / (stem + ".res"), small.image());
  }

  std::sort(wavFiles.begin(), wavFiles.end(),
            [](const fs::path& a, const fs::path& b) { return fs::file_size(a) < fs::file_size(b); });
  for (std::size_t i = 0; i < wavFiles.size() && i < 4; ++i)
    WriteFile(out / "wave_image" / wavFiles[i].filename(), ReadFile(wavFiles[i]));
  return 0;
}
