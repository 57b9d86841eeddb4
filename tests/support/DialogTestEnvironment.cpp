// DialogTestEnvironment: one-time installation of the backends and seams for tests.
#include "DialogTestEnvironment.h"

#include <QApplication>
#include <QWidget>
#include <memory>

#include "CWinApp.h"
#include "CWnd.h"
#include "EmbeddedResources.h"
#include "Module.h"
#include "QtDialogWindow.h"
#include "QtWindowBackend.h"
#include "ResourceApi.h"

namespace {
afx::RecordingSoundOutput* g_sound = nullptr;
RecordingLauncher* g_launcher = nullptr;
std::vector<afx::MessageBoxRequest> g_boxes;
}  // namespace

void DialogTestEnvironment::Install() {
  static bool installed = false;
  if (!installed) {
    installed = true;
    afx::InstallResourceImage(afx::EmbeddedResourceImage());
    int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    afx::InstallWindowBackend(std::make_unique<QtWindowBackend>(argc, argv));
    auto sound = std::make_unique<afx::RecordingSoundOutput>();
    g_sound = sound.get();
    afx::InstallSoundOutput(std::move(sound));
    auto launcher = std::make_unique<RecordingLauncher>();
    g_launcher = launcher.get();
    afx::InstallProcessLauncher(std::move(launcher));
    afx::SetMessageBoxHook([](const afx::MessageBoxRequest& r) {
      g_boxes.push_back(r);
      return 1;
    });
    if (CWinApp* app = AfxGetApp()) app->SetCurrentHandles(argc, argv);
  }
  g_sound->Clear();
  g_sound->SetResult(true);
  g_launcher->starts.clear();
  g_boxes.clear();
}

afx::RecordingSoundOutput& DialogTestEnvironment::sound() { return *g_sound; }
RecordingLauncher& DialogTestEnvironment::launcher() { return *g_launcher; }
std::vector<afx::MessageBoxRequest>& DialogTestEnvironment::messageBoxes() { return g_boxes; }

int DialogTestEnvironment::ResourceIdAt(const std::byte* address) {
  for (const auto& e : AfxGetResourceHandle()->resources().entries())
    if (e.data.data() == address && e.name.isId) return e.name.id;
  return -1;
}

std::vector<int> DialogTestEnvironment::PlayedIds() {
  std::vector<int> ids;
  for (const auto& p : g_sound->Playbacks()) ids.push_back(ResourceIdAt(p.address));
  return ids;
}

QtDialogWindow* DialogTestEnvironment::Dialog(CWnd& dlg) { return dynamic_cast<QtDialogWindow*>(dlg.GetSafeHwnd()); }

QWidget* DialogTestEnvironment::Window(CWnd& dlg) {
  QtDialogWindow* d = Dialog(dlg);
  return d ? d->widget() : nullptr;
}

QWidget* DialogTestEnvironment::Control(CWnd& dlg, int nID) {
  QWidget* w = Window(dlg);
  if (w == nullptr) return nullptr;
  return w->findChild<QWidget*>(QString::number(nID), Qt::FindDirectChildrenOnly);
}
