#pragma once
// Which of SDL's renderers the window draws with. Where the accelerated renderer is itself a software
// rasteriser (what a machine without a working GPU gets from Mesa), SDL's software renderer, with the
// app's own drawing on the CPU, costs less on every count: the start, the memory and each frame. On a
// real GPU the accelerated renderer stays.

#include <filesystem>
#include <string>

namespace platform {

// What the user asked for: the automatic choice, or one of the two paths whatever the machine.
enum class RendererChoice { Automatic, Cpu, Gpu };

// What is known of the machine before any renderer is made.
struct GraphicsFacts {
  std::string videoDriver;   // SDL's: "x11", "wayland", "KMSDRM", "windows", ...
  bool renderNode = false;   // a GPU's render node (/dev/dri/renderD*) exists
  bool driverNamed = false;  // SDL_RENDER_DRIVER names a renderer, which SDL then makes as asked
};

enum class RendererPlan {
  Software,              // SDL's software renderer at once
  Accelerated,           // the accelerated renderer, kept whatever it is
  AcceleratedIfHardware  // the accelerated one, given up for the software one if it rasterises in software
};

RendererPlan planRenderer(RendererChoice choice, const GraphicsFacts& facts);

// True for the GL renderer strings of Mesa's software rasterisers: llvmpipe, softpipe, swrast.
bool isSoftwareRasteriser(const std::string& glRenderer);

// True when the folder holds a render node; the folder is /dev/dri on Linux and the BSDs.
bool hasRenderNode(const std::filesystem::path& dri = "/dev/dri");

// Reads "auto", "cpu" or "gpu"; false for anything else.
bool parseRendererChoice(const std::string& text, RendererChoice& choice);

}  // namespace platform
