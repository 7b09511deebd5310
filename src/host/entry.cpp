// The application entry: the hooks in their fixed order, and the host loop after them.
#include "host/entry.h"

#include "host/app.h"
#include "host/processor_exceptions.h"

int g_argumentCount = 0;
char** g_argumentVector = nullptr;

void InitialiseLifecycleGlobals() {
  g_hostGame = QorGame::Current();
  g_app = nullptr;
  g_gameDelegate = nullptr;
  g_updateRate = 0;
  InitialiseDeviceGlobals();
}

int ApplicationEntry(int argc, char** argv, const ApplicationHooks& hooks) {
  g_argumentCount = argc;
  g_argumentVector = argv;
  InstallProcessorExceptionConverter();
  // The object collector needs no set-up: its lists start empty. The globals keep their
  // objects alive by holding a reference each, so they need no registering as roots either.
  hooks.initialiseGlobals();
  hooks.createApplication();
  return 0;
}

void RunApplication(QorGlfwGame& host, int argc, char** argv, const ApplicationHooks& hooks) {
  try {
    ApplicationEntry(argc, argv, hooks);
  } catch (const Ref<ThrowableObject>& thrown) {
    host.ReportUncaught(thrown.Get());
  }
  // Without an application object there is nothing to run.
  if (host.AttachedDelegate()) host.RunLoop();
}

WindowOrigin CentredWindowOrigin(int desktopWidth, int desktopHeight) {
  return {(desktopWidth - kWindowWidth) / 2, (desktopHeight - kWindowHeight) / 2};
}
