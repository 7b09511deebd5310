// The previous frame survives the buffer swap for frames that paint over it: such a frame shows
// the last one even when the swap left the back buffer wiped; a frame that covers the window is
// not copied; a new window size starts from black. Where the driver says the back buffer is
// kept nothing is copied; where it does not say, the renderer compares the back buffer after
// the swap with the frame before it and stops copying once the buffer has proved to be kept,
// or keeps copying when it was not.
#include <GLFW/glfw3.h>

#include "graphics_test_support.h"

namespace {

class PreviousFrame : public WindowTest {
 protected:
  // Frame content the next frame must show again.
  std::vector<std::uint32_t> DrawPattern(bool overPrevious = true) {
    StartFrame();
    if (overPrevious) ShowPreviousFrame();
    ClearRender(20, 40, 60);
    SetRenderColor(255, 0, 0);
    RenderRect(10, 10, 30, 20);
    SetRenderColor(0, 255, 0);
    SetRenderAlpha(0.5f);
    RenderEllipse(70, 60, 30, 15);
    const std::vector<std::uint32_t> picture = Block(0, 0, GraphicsWidth(), GraphicsHeight());
    FinishFrame();
    return picture;
  }

  // A frame whose picture depends on `shade` alone (it covers the window), yet asks for the
  // previous frame as the play field does.
  void DrawDistinctFrame(int shade) {
    StartFrame();
    ShowPreviousFrame();
    ClearRender(0, 0, 0);
    SetRenderColor(static_cast<float>(shade), 100, 50);
    RenderRect(static_cast<float>(shade % 40), 20, 30, 30);
    FinishFrame();
  }

  // What a driver may leave in the back buffer after a swap.
  static void WipeBackBuffer() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
};

TEST_F(PreviousFrame, IsOnScreenWhenAFrameDrawsNothingOverIt) {
  const std::vector<std::uint32_t> picture = DrawPattern();
  WipeBackBuffer();
  StartFrame();
  ShowPreviousFrame();
  EXPECT_EQ(Block(0, 0, 128, 128), picture);
  FinishFrame();
  // And again from a frame that only showed the previous one.
  WipeBackBuffer();
  StartFrame();
  ShowPreviousFrame();
  EXPECT_EQ(Block(0, 0, 128, 128), picture);
}

TEST_F(PreviousFrame, IsNotKeptFromAFrameThatCoversTheWindow) {
  DrawPattern(false);
  const std::int64_t drawsBefore = renderer->DrawCallCount();
  WipeBackBuffer();
  StartFrame();
  ShowPreviousFrame();
  EXPECT_EQ(renderer->DrawCallCount(), drawsBefore) << "no copy to draw back";
  EXPECT_EQ(Block(0, 0, 4, 4), std::vector<std::uint32_t>(16, 0xFFFF00FF));
}

TEST_F(PreviousFrame, NewWindowSizeStartsFromBlack) {
  DrawPattern();
  glfwSetWindowSize(window, 96, 80);
  int w = 0, h = 0;
  for (int i = 0; i < 200 && (w != 96 || h != 80); ++i) {
    glfwWaitEventsTimeout(0.01);
    glfwGetFramebufferSize(window, &w, &h);
  }
  ASSERT_EQ(w, 96);
  StartFrame();
  EXPECT_EQ(GraphicsWidth(), 96);
  EXPECT_EQ(GraphicsHeight(), 80);
  EXPECT_EQ(Block(0, 0, 96, 80), std::vector<std::uint32_t>(96 * 80, 0xFF000000));
  FinishFrame();

  // At the new size frames are kept again.
  const std::vector<std::uint32_t> picture = DrawPattern();
  WipeBackBuffer();
  StartFrame();
  ShowPreviousFrame();
  EXPECT_EQ(Block(0, 0, 96, 80), picture);
}

TEST_F(PreviousFrame, IsNeitherCopiedNorDrawnBackWhereTheDriverKeepsTheBackBuffer) {
  platform.backBufferAfterSwap = BackBufferAfterSwap::kKept;
  const std::vector<std::uint32_t> picture = DrawPattern();
  const std::int64_t drawsBefore = renderer->DrawCallCount();
  StartFrame();
  ShowPreviousFrame();
  EXPECT_EQ(renderer->DrawCallCount(), drawsBefore) << "nothing drawn back";
  EXPECT_EQ(Block(0, 0, 128, 128), picture);
  FinishFrame();
  EXPECT_EQ(renderer->CopiedPixelCount(), 0);
}

TEST_F(PreviousFrame, StopsBeingCopiedOnceTheBackBufferProvedToBeKept) {
  platform.backBufferAfterSwap = BackBufferAfterSwap::kUnknown;
  // Frames equal to the one before them prove nothing, however many come back unchanged.
  for (int frame = 0; frame < 6; ++frame) DrawDistinctFrame(10);
  StartFrame();
  EXPECT_EQ(renderer->BackBufferVerdict(), BackBufferAfterSwap::kUnknown);
  FinishFrame();
  // Frames that differ from the two before them, each found unchanged after its swap (this
  // driver keeps the back buffer): three settle it.
  int frames = 0;
  for (; frames < 3 && renderer->BackBufferVerdict() != BackBufferAfterSwap::kKept; ++frames) {
    DrawDistinctFrame(100 + frames);
    StartFrame();
    FinishFrame();
  }
  EXPECT_EQ(renderer->BackBufferVerdict(), BackBufferAfterSwap::kKept);
  const double copied = renderer->CopiedPixelCount();
  const std::vector<std::uint32_t> picture = DrawPattern();
  StartFrame();
  ShowPreviousFrame();
  EXPECT_EQ(Block(0, 0, 128, 128), picture);
  FinishFrame();
  EXPECT_EQ(renderer->CopiedPixelCount(), copied);
}

TEST_F(PreviousFrame, KeepsBeingCopiedWhereTheBackBufferWasFoundChanged) {
  platform.backBufferAfterSwap = BackBufferAfterSwap::kUnknown;
  for (int frame = 0; frame < 5; ++frame) {
    DrawDistinctFrame(100 + frame);
    WipeBackBuffer();  // the swap did not keep the picture
  }
  StartFrame();
  EXPECT_EQ(renderer->BackBufferVerdict(), BackBufferAfterSwap::kLost);
  FinishFrame();
  const std::vector<std::uint32_t> picture = DrawPattern();
  WipeBackBuffer();
  StartFrame();
  ShowPreviousFrame();
  EXPECT_EQ(Block(0, 0, 128, 128), picture);
}

TEST_F(PreviousFrame, FollowsTheDriverWhenItSpeaks) {
  // The driver's word counts each frame, over anything found out before.
  platform.backBufferAfterSwap = BackBufferAfterSwap::kUnknown;
  for (int frame = 0; frame < 4; ++frame) DrawDistinctFrame(100 + frame);
  StartFrame();
  EXPECT_EQ(renderer->BackBufferVerdict(), BackBufferAfterSwap::kKept);
  FinishFrame();
  platform.backBufferAfterSwap = BackBufferAfterSwap::kLost;
  StartFrame();
  EXPECT_EQ(renderer->BackBufferVerdict(), BackBufferAfterSwap::kLost);
  FinishFrame();
}

}  // namespace
