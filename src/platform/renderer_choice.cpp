#include "platform/renderer_choice.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

RendererPlan planRenderer(RendererChoice choice, const GraphicsFacts& facts) {
  if (choice == RendererChoice::Cpu) return RendererPlan::Software;
  if (choice == RendererChoice::Gpu || facts.driverNamed) return RendererPlan::Accelerated;
  // On a desktop of X or Wayland, a GPU that the system can draw with has a render node; without one,
  // any GL there is software. Looking costs a directory listing, where making a GL context to ask
  // would cost the start much of what the software renderer saves.
  const bool desktop = facts.videoDriver == "x11" || facts.videoDriver == "wayland";
  if (desktop && !facts.renderNode) return RendererPlan::Software;
  // A console display shows frames only through the GPU's own buffers; keep what SDL makes there.
  if (facts.videoDriver == "KMSDRM") return RendererPlan::Accelerated;
  return RendererPlan::AcceleratedIfHardware;
}

bool isSoftwareRasteriser(const std::string& glRenderer) {
  std::string name = glRenderer;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

bool hasRenderNode(const std::filesystem::path& dri) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dri, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

bool parseRendererChoice(const std::string& text, RendererChoice& choice) {
  if (text == "auto") return choice = RendererChoice::Automatic, true;
  if (text == "cpu") return choice = RendererChoice::Cpu, true;
  if (text == "gpu") return choice = RendererChoice::Gpu, true;
  return false;
}

}  // namespace platform
