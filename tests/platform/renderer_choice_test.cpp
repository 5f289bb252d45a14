#include "platform/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/fixtures.hpp"

using namespace platform;

TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirGlNames) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"virgl (Mesa Intel(R) Xe Graphics)", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST(RendererChoice, PlansFromTheChoiceAndWhatIsKnownBeforeAnyRendererIsMade) {
  using enum RendererPlan;
  struct Case {
    RendererChoice choice;
    GraphicsFacts facts;
    RendererPlan plan;
  };
  const Case cases[] = {
      // No render node on a desktop: whatever GL there is draws in software.
      {RendererChoice::Automatic, {"x11", false, false}, Software},
      {RendererChoice::Automatic, {"wayland", false, false}, Software},
      // A render node: the accelerated renderer, unless GL names a software rasteriser.
      {RendererChoice::Automatic, {"x11", true, false}, AcceleratedIfHardware},
      {RendererChoice::Automatic, {"wayland", true, false}, AcceleratedIfHardware},
      // Elsewhere there is no render node to look for; GL is asked.
      {RendererChoice::Automatic, {"windows", false, false}, AcceleratedIfHardware},
      {RendererChoice::Automatic, {"cocoa", false, false}, AcceleratedIfHardware},
      // A console display shows frames through the GPU's buffers.
      {RendererChoice::Automatic, {"KMSDRM", true, false}, Accelerated},
      // SDL_RENDER_DRIVER names SDL's renderer outright.
      {RendererChoice::Automatic, {"x11", false, true}, Accelerated},
      // Forced either way.
      {RendererChoice::Cpu, {"x11", true, false}, Software},
      {RendererChoice::Cpu, {"x11", false, true}, Software},
      {RendererChoice::Gpu, {"x11", false, false}, Accelerated},
  };
  for (const auto& c : cases)
    EXPECT_EQ(planRenderer(c.choice, c.facts), c.plan)
        << c.facts.videoDriver << " node " << c.facts.renderNode << " named " << c.facts.driverNamed;
}

TEST(RendererChoice, FindsARenderNodeAmongTheDevices) {
  test_fixtures::TempFolder dri;
  EXPECT_FALSE(hasRenderNode(dri.path()));
  EXPECT_FALSE(hasRenderNode(dri.path() / "missing"));
  std::ofstream card(dri.path() / "card0");
  EXPECT_FALSE(hasRenderNode(dri.path()));
  std::ofstream node(dri.path() / "renderD128");
  EXPECT_TRUE(hasRenderNode(dri.path()));
}
