// QorGame: the base host's inert services and the dispatch rules shared by every host.
#include "host/qor_game.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "host/diagnostics.h"

QorGame* QorGame::current = nullptr;
QorGame* g_hostGame = nullptr;

QorGame::QorGame() {
  // Each construction overwrites the shared pointer, so Current returns the most recently
  // constructed host.
  current = this;
}

void QorGame::AttachDelegate(QorGameDelegate* newDelegate) {
  delegate = newDelegate;
}

QorGameDelegate* QorGame::AttachedDelegate() {
  return delegate.Get();
}

void QorGame::EnableKeyboardInput(bool enabled) {
  keyboardInputEnabled = enabled;
}

bool QorGame::IsKeyboardInputEnabled() {
  return keyboardInputEnabled;
}

void QorGame::ChangeUpdateRate(int hertz) {
  updateRate = hertz;
}

int QorGame::GetUpdateRate() {
  return updateRate;
}

bool QorGame::HasStarted() {
  return started;
}

bool QorGame::IsSuspended() {
  return suspended;
}

// The base host keeps no clock, so this is always 0.
int QorGame::ElapsedMillis() {
  return 0;
}

// With length 3 only year, month and day are written. Any length above 7 still writes just 7
// values, and a length of 0 or less writes nothing.
void QorGame::FillDate(int* values, int length) {
  const std::time_t now = std::time(nullptr);
  std::tm local = {};
  // The tm fields are converted above: tm_year counts from 1900 and tm_mon from 0, hence the +1900
  // and +1.
  localtime_r(&now, &local);
  // Milliseconds are not provided: the seventh element is 0.
  const int fields[7] = {local.tm_year + 1900,
                         local.tm_mon + 1,
                         local.tm_mday,
                         local.tm_hour,
                         local.tm_min,
                         local.tm_sec,
                         0};
  for (int i = 0; i < length && i < 7; ++i) values[i] = fields[i];
}

bool QorGame::ReadJoystick(int, float*, float*, float*, bool*) {
  return false;
}

void QorGame::OpenAddress(const String&) {}

void QorGame::ShowMouseCursor(bool) {}

String QorGame::MapResourcePath(const String&) {
  return String();
}

// The exit status of -1 is seen as 255 by a POSIX parent. The function never returns, as its
// [[noreturn]] declaration requires.
void QorGame::ReportUncaught(ThrowableObject*) {
  PrintLine("Vindle Runtime Error : Uncaught Vindle Exception");
  std::exit(-1);
}

// The global qualifier reaches the free function; without it this call would recurse into the
// member itself.
void QorGame::CollectGarbage() {
  ::CollectGarbage();
}

// Every dispatch: if the guard fails nothing happens at all; otherwise the flags change, the
// delegate runs inside a guard for thrown runtime objects, and one reclamation step follows.
#define QOR_GUARDED_CALL(call)                     \
  do {                                             \
    try {                                          \
      if (delegate) delegate->call;                \
    } catch (const Ref<ThrowableObject>& thrown) { \
      ReportUncaught(thrown.Get());                \
    }                                              \
    CollectGarbage();                              \
  } while (false)

// The flag is set before the delegate runs, so a second call, even one made from inside
// OnHostStart, does nothing. No shown code clears started.
void QorGame::DispatchStart() {
  if (started) return;
  started = true;
  QOR_GUARDED_CALL(OnHostStart());
}

// Suspend, Suspend, Resume delivers one OnHostSuspend and then one OnHostResume. A resume without
// a prior suspend is dropped.
void QorGame::DispatchSuspend() {
  if (!started || suspended) return;
  suspended = true;
  QOR_GUARDED_CALL(OnHostSuspend());
}

void QorGame::DispatchResume() {
  if (!started || !suspended) return;
  suspended = false;
  QOR_GUARDED_CALL(OnHostResume());
}

// Updates stop while the host is suspended.
void QorGame::DispatchUpdate() {
  if (!started || suspended) return;
  QOR_GUARDED_CALL(OnHostUpdate());
}

// Rendering, input and graphics-lost events need only a started host and keep flowing while it is
// suspended.
void QorGame::DispatchRender() {
  if (!started) return;
  QOR_GUARDED_CALL(OnHostRender());
}

void QorGame::DispatchKey(int event, int data) {
  if (!started) return;
  QOR_GUARDED_CALL(OnHostKey(event, data));
}

void QorGame::DispatchMouse(int event, int data, float x, float y) {
  if (!started) return;
  QOR_GUARDED_CALL(OnHostMouse(event, data, x, y));
}

void QorGame::DispatchTouch(int event, int data, float x, float y) {
  if (!started) return;
  QOR_GUARDED_CALL(OnHostTouch(event, data, x, y));
}

void QorGame::DispatchMotion(int event, int data, float x, float y, float z) {
  if (!started) return;
  QOR_GUARDED_CALL(OnHostMotion(event, data, x, y, z));
}

void QorGame::DispatchGraphicsLost() {
  if (!started) return;
  QOR_GUARDED_CALL(OnHostGraphicsLost());
}

#undef QOR_GUARDED_CALL

unsigned char* QorGame::LoadImagePixels(const String&, int*, int*, int*) {
  return nullptr;
}

void* QorGame::LoadSoundSamples(const String&, int*, int*, int*, int*) {
  return nullptr;
}

// 4096 is kept as 4096, 16384 is clamped to kLargestImageSide, and 0 or -1 (the renderer cannot
// tell) also gives kLargestImageSide.
void QorGame::LimitImageSide(int largestSide) {
  imageSideLimit = largestSide > 0 ? std::min(largestSide, kLargestImageSide) : kLargestImageSide;
}

int QorGame::ImageSideLimit() {
  return imageSideLimit;
}
