// Win32ProcessLauncher: the executable's folder, file checks and program start.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "Win32ProcessLauncher.h"
#include "Win32Text.h"

std::string Win32ProcessLauncher::executableDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);
  }
  const auto slash = path.find_last_of(L"\\/");
  return afx::win32::Narrow(slash == std::wstring::npos ? std::wstring() : path.substr(0, slash));
}

std::string Win32ProcessLauncher::ProgramFile(const std::string& path) {
  const auto slash = path.find_last_of("\\/");
  const auto name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.find('.') == std::string::npos ? path + ".exe" : path;
}

bool Win32ProcessLauncher::isExecutableFile(const std::string& path) {
  const DWORD attrs = GetFileAttributesW(afx::win32::Widen(ProgramFile(path)).c_str());
  return attrs != INVALID_FILE_ATTRIBUTES && !(attrs & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Win32ProcessLauncher::QuoteArgument(const std::string& arg) {
  // Inside quotes, backslashes are literal unless they precede a quote: those are
  // doubled, and so are the ones before the closing quote.
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = backslashes * 2 + 1;
    out.append(backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');
  return out + "\"";
}

bool Win32ProcessLauncher::spawn(const std::string& path, const std::vector<std::string>& args) {
  std::string file = ProgramFile(path);
  for (char& c : file)
    if (c == '/') c = '\\';
  // The program by its full path in quotes, then its arguments.
  std::string cmd(1, '"');
  cmd.append(file).append(1, '"');
  for (std::size_t i = 1; i < args.size(); ++i) cmd.append(1, ' ').append(QuoteArgument(args[i]));
  // WinExec takes the command line in the system's code page. A line that code page
  // cannot hold is started with the wide CreateProcessW instead, which WinExec uses too.
  const std::wstring wide = afx::win32::Widen(cmd);
  BOOL lossy = FALSE;
  const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, nullptr, 0, nullptr, &lossy);
  if (n > 0 && !lossy) {
    std::string ansi(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, ansi.data(), n, nullptr, nullptr);
    return ::WinExec(ansi.c_str(), SW_SHOW) > 31;
  }
  std::wstring line = wide;
  const std::wstring app = afx::win32::Widen(file);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(app.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}
