// The delegate's device steps around the application's handlers: the devices exist before
// HandleCreate, the audio pauses after the application's suspend and resumes before its
// resume, press counts last one update, and the render device is set only during a frame.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <vector>

#include "audio/sound.h"
#include "graphics/graphics_context.h"
#include "support/data_files.h"
#include "support/game_driver.h"

namespace {

// This reads g_audioDevice, so it is only valid once the driver has started. The result is
// AL_PLAYING, AL_PAUSED or another OpenAL source state.
ALint SourceState(int channel) {
  ALint state = 0;
  alGetSourcei(g_audioDevice->channelRecords[channel].source, AL_SOURCE_STATE, &state);
  return state;
}

// Records what each handler sees of the devices.
class DeviceProbe : public c_App {
 public:
  bool devicesAtCreate = false;
  // Set with |= in HandleCreate and in every update, so a single non-null sighting stays true.
  bool renderDeviceOutsideFrames = false;
  gxtkGraphics* renderDeviceInRender = nullptr;
  // Holds one entry per update, in order.
  std::vector<int> pressCounts;
  ALint sourceAtSuspend = 0;
  ALint sourceAtResume = 0;
  // Kept on the probe so the sound stays referenced while it loops across suspend and resume.
  Ref<c_Sound> sound;

  int HandleCreate() override {
    devicesAtCreate = g_graphicsDevice && g_audioDevice && g_inputDevice &&
                      g_gameDelegate->graphics.Get() == g_graphicsDevice &&
                      g_gameDelegate->audio.Get() == g_audioDevice &&
                      g_gameDelegate->input.Get() == g_inputDevice;
    renderDeviceOutsideFrames |= g_renderDevice != nullptr;
    SetAppUpdateRate(60);
    return 0;
  }
  int HandleUpdate() override {
    pressCounts.push_back(g_inputDevice->KeyPressCount(KeyCodeOf('A')));
    renderDeviceOutsideFrames |= g_renderDevice != nullptr;
    return 0;
  }
  int HandleRender() override {
    renderDeviceInRender = g_renderDevice;
    return 0;
  }
  int HandleSuspend() override {
    sourceAtSuspend = SourceState(0);
    return 0;
  }
  int HandleResume() override {
    sourceAtResume = SourceState(0);
    return 0;
  }
};

DeviceProbe* g_probe = nullptr;

GameDriverOptions ProbeOptions() {
  // The factory also stores the new app in g_probe, so each test can read the probe its own driver
  // created.
  return {.createApp = [] { return g_probe = new DeviceProbe(); }};
}

}  // namespace

TEST(DeviceSetup, DevicesExistBeforeCreateAndRenderDeviceOnlyDuringFrames) {
  GameDriver game(ProbeOptions());
  EXPECT_EQ(g_graphicsDevice, nullptr);
  game.Start();
  EXPECT_TRUE(g_probe->devicesAtCreate);
  EXPECT_EQ(g_probe->renderDeviceInRender, g_graphicsDevice);
  // The render device is set for HandleRender and cleared again once the frame ends.
  EXPECT_EQ(g_renderDevice, nullptr);
  game.RunUpdates(3);
  EXPECT_FALSE(g_probe->renderDeviceOutsideFrames);
  EXPECT_EQ(g_renderDevice, nullptr);
}

TEST(DeviceSetup, APressIsCountedInExactlyOneUpdate) {
  GameDriver game(ProbeOptions());
  game.Start();
  game.PressKey(KeyCodeOf('A'));
  game.RunUpdates(2);
  game.PressKey(KeyCodeOf('A'));
  game.PressKey(KeyCodeOf('A'));
  game.RunUpdates(1);
  // One press is counted in the first update and gone in the second. Two presses before a single
  // update count as 2.
  EXPECT_EQ(g_probe->pressCounts, (std::vector<int>{1, 0, 2}));
}

TEST(DeviceSetup, TheAudioPausesAfterTheSuspendAndResumesBeforeTheResume) {
  GameDriver game(ProbeOptions());
  WriteSound("tone.wav", 1);
  game.Start();
  g_probe->sound = LoadSoundFile("tone.wav");
  ASSERT_TRUE(g_probe->sound);
  PlaySoundOn(g_probe->sound.Get(), 0, 1);  // looping
  ASSERT_EQ(SourceState(0), AL_PLAYING);
  game.Iconify();
  // Still playing inside HandleSuspend, and paused afterwards, so the pause comes after the
  // application's handler.
  EXPECT_EQ(g_probe->sourceAtSuspend, AL_PLAYING);
  EXPECT_EQ(SourceState(0), AL_PAUSED);
  game.Restore();
  // Already playing inside HandleResume, so the audio resumes before the handler runs.
  EXPECT_EQ(g_probe->sourceAtResume, AL_PLAYING);
}
