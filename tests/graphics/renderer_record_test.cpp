// The frame record on a real OpenGL context: what an opaque quad over the whole window hides is
// never drawn, but nothing outside the scissor rectangle of the quad and nothing under a quad
// that blends is dropped; and a frame that repeats the last one is not drawn where the back
// buffer is kept, unless its pixels could differ (no window cover, changed texels, another
// driver verdict).
#include <functional>
#include <string>

#include "graphics_test_support.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

class FrameRecord : public WindowTest {
 protected:
  // OpenGL draws issued by one finished frame of `draw`.
  std::int64_t DrawsOfFrame(const std::function<void()>& draw) {
    const std::int64_t before = renderer->IssuedDrawCount();
    StartFrame();
    draw();
    FinishFrame();
    return renderer->IssuedDrawCount() - before;
  }

  std::vector<std::uint32_t> Picture() {
    StartFrame();
    std::vector<std::uint32_t> picture = Block(0, 0, windowWidth, windowHeight);
    FinishFrame();
    return picture;
  }

  Ref<gxtkSurface> Surface(const std::string& name, int channels, std::initializer_list<int> fill) {
    return renderer->LoadSurfaceFile(WritePng(name, ::Picture(4, 4, channels, fill)).c_str());
  }
};

TEST_F(FrameRecord, AnOpaqueQuadOverTheWholeWindowHidesWhatCameBefore) {
  Ref<gxtkSurface> opaque = Surface("opaque.png", 3, {0, 0, 255});
  Ref<gxtkSurface> translucent = Surface("translucent.png", 4, {0, 0, 255, 200});
  struct Case {
    const char* name;
    std::function<void()> cover;
    bool hides;
    int draws;  // when nothing is hidden: the clear, the first rectangle, the line, and the
                // second rectangle with the cover, in one batch where they can share one
  };
  const Case cases[] = {
      {"opaque rectangle", [] { RenderRect(-5, -5, 200, 200); }, true, 1},
      {"opaque picture",
       [&] {
         renderer->SetTransform(64, 0, 0, 64, -2, -2);
         renderer->BlitSurface(opaque.Get(), 0, 0);
       },
       true, 1},
      {"rectangle short of the right edge", [] { RenderRect(0, 0, 127, 128); }, false, 4},
      {"translucent rectangle",
       [] {
         SetRenderAlpha(0.99f);
         RenderRect(-5, -5, 200, 200);
       },
       false, 4},
      {"additive rectangle",
       [] {
         SetRenderBlend(1);
         RenderRect(-5, -5, 200, 200);
       },
       false, 5},
      {"turned rectangle",
       [] {
         TranslateRender(64, 64);
         RotateRender(0.5f);
         RenderRect(-200, -200, 400, 400);
       },
       false, 4},
      {"translucent picture",
       [&] {
         renderer->SetTransform(64, 0, 0, 64, -2, -2);
         renderer->BlitSurface(translucent.Get(), 0, 0);
       },
       false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int64_t draws = DrawsOfFrame([&] {
      ClearRender(0, 0, 0);
      SetRenderColor(255, 0, 0);
      RenderRect(10, 10, 20, 20);  // flushed by the line below, then recorded
      RenderLine(0, 50.5f, 100, 50.5f);
      RenderRect(100, 100, 28, 28);  // pending when the cover comes
      SetRenderColor(0, 255, 0);
      c.cover();
    });
    EXPECT_EQ(draws, c.draws);
    const std::vector<std::uint32_t> picture = Picture();
    const std::uint32_t underCover = picture[ToSize(15 * windowWidth + 15)];
    if (c.hides) {
      EXPECT_NE(underCover, kRed);
    }
    if (std::string(c.name) == "rectangle short of the right edge") {
      EXPECT_EQ(picture[ToSize(110 * windowWidth + 127)], kRed);
    }
  }
}

TEST_F(FrameRecord, ACoverInsideAScissorRectangleLeavesWhatLiesOutside) {
  const std::int64_t draws = DrawsOfFrame([] {
    SetRenderColor(255, 0, 0);
    RenderRect(0, 0, 20, 20);
    SetRenderScissor(40, 40, 30, 30);
    SetRenderColor(0, 0, 255);
    RenderRect(-10, -10, 300, 300);  // covers the scissor rectangle only
  });
  EXPECT_EQ(draws, 2);
  const std::vector<std::uint32_t> picture = Picture();
  EXPECT_EQ(picture[ToSize(5 * windowWidth + 5)], kRed);
  EXPECT_EQ(picture[ToSize(50 * windowWidth + 50)], kBlue);
}

TEST_F(FrameRecord, ARepeatedFrameIsNotDrawnWhereTheBackBufferIsKept) {
  platform.backBufferAfterSwap = BackBufferAfterSwap::kKept;
  auto frame = [](float x) {
    return [x] {
      SetRenderColor(0, 0, 255);
      RenderRect(-1, -1, 200, 200);
      SetRenderColor(255, 0, 0);
      RenderRect(x, 10, 20, 20);
    };
  };
  // The two rectangles go out in one batch.
  EXPECT_EQ(DrawsOfFrame(frame(10)), 1);
  EXPECT_EQ(DrawsOfFrame(frame(10)), 0);
  EXPECT_EQ(DrawsOfFrame(frame(10)), 0);
  const std::vector<std::uint32_t> picture = Picture();
  EXPECT_EQ(picture[ToSize(15 * windowWidth + 15)], kRed);
  EXPECT_EQ(picture[ToSize(15 * windowWidth + 45)], kBlue);
  // One vertex moved: drawn again.
  EXPECT_EQ(DrawsOfFrame(frame(30)), 1);
  EXPECT_EQ(Picture()[ToSize(15 * windowWidth + 15)], kBlue);
  EXPECT_EQ(renderer->RepeatedFrameCount(), 2);
}

TEST_F(FrameRecord, AFrameWhosePixelsCouldDifferIsDrawnAgain) {
  Ref<gxtkSurface> surface = Surface("s.png", 3, {255, 0, 0});
  struct Case {
    const char* name;
    BackBufferAfterSwap driverSays;
    std::function<void()> draw;
    std::function<void()> between;
  };
  const Case cases[] = {
      // Without a cover the frame paints over the last one, which differs each time.
      {"no cover", BackBufferAfterSwap::kKept,
       [] {
         SetRenderColor(255, 0, 0);
         SetRenderAlpha(0.5f);
         RenderRect(0, 0, 128, 128);
       },
       [] {}},
      {"back buffer lost", BackBufferAfterSwap::kLost, [] { RenderRect(-1, -1, 200, 200); }, [] {}},
      {"texels written in between", BackBufferAfterSwap::kKept,
       [&] {
         renderer->SetTransform(64, 0, 0, 64, -2, -2);
         renderer->BlitSurface(surface.Get(), 0, 0);
       },
       [&] {
         renderer->WriteSurfacePixels(surface.Get(), std::vector<int>(16, int(0xFF0000FF)), 0, 0, 4,
                                      4, 0, 4);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.backBufferAfterSwap = c.driverSays;
    DrawsOfFrame(c.draw);
    c.between();
    EXPECT_GT(DrawsOfFrame(c.draw), 0);
  }
  // The texels that were written show.
  EXPECT_EQ(Picture()[ToSize(64 * windowWidth + 64)], kBlue);
}

TEST_F(FrameRecord, APictureDiscardedAfterItWasDrawnShowsInThatFrame) {
  Ref<gxtkSurface> surface = Surface("blue.png", 3, {0, 0, 255});
  StartFrame();
  ClearRender(0, 0, 0);
  renderer->BlitSurface(surface.Get(), 8, 8);
  RenderLine(0, 100.5f, 10, 100.5f);  // the blit goes into the record
  surface->Discard();
  FinishFrame();
  EXPECT_EQ(Picture()[ToSize(10 * windowWidth + 10)], kBlue);
}

}  // namespace
