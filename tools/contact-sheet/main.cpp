// mirevo-contact-sheet: lays every picture of a resource folder on one sheet, each scaled into a
// cell over a checked background (so that white and tinted layers show) with its name below.
#include <cairo.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One sheet of the PNG pictures directly in `folder` (with `recursive`, also below it).
int sheet(const fs::path& folder, const fs::path& output, int cell, int columns, bool recursive) {
  // The extension is compared exactly, so "a.PNG" is passed over.
  std::vector<fs::path> files;
  auto take = [&](const fs::directory_entry& e) {
    if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
  };
  if (recursive)
    for (const auto& e : fs::recursive_directory_iterator(folder)) take(e);
  else
    for (const auto& e : fs::directory_iterator(folder)) take(e);
  // Directory iteration has no defined order; sorting by path gives the same layout on every run.
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::cerr << "contact-sheet: no PNG in " << folder << "\n";
    return 1;
  }

  const int label = 18, gap = 6;
  // Rounds up so that a partly filled last row still gets its space: 17 pictures in 8 columns make
  // (17 + 7) / 8 = 3 rows.
  const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
  // Each step covers a cell and the gap after it; the sheet adds one more gap for the left and top
  // edges. With cells of 150 and 8 columns, the width is 8 * 156 + 6 = 1254.
  const int cw = cell + gap, ch = cell + label + gap;
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cw + gap, rows * ch + gap);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.97, 0.97, 0.95);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const double x = gap + static_cast<double>(i % columns) * cw,
                 y = gap + static_cast<double>(i / columns) * ch;
    for (int cy = 0; cy < cell; cy += 10)
      for (int cx = 0; cx < cell; cx += 10) {
        const bool dark = ((cx + cy) / 10) % 2;
        cairo_set_source_rgb(cr, dark ? 0.62 : 0.72, dark ? 0.66 : 0.76, dark ? 0.72 : 0.82);
        // The last square is cut at the cell's edge: a cell of 155 ends in a strip 5 wide, so the
        // pattern never runs into the gap or the label.
        cairo_rectangle(cr, x + cx, y + cy, std::min(10, cell - cx), std::min(10, cell - cy));
        cairo_fill(cr);
      }
    // On failure cairo returns a surface in an error state, not null, so the status decides and
    // the destroy below suits both cases. An unreadable picture leaves its checks and its name on
    // the sheet.
    cairo_surface_t* pic = cairo_image_surface_create_from_png(files[i].c_str());
    if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS) {
      const double w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
      // Fits the longer side without ever enlarging. In a cell of 150, a picture of 600 by 300
      // gets k = 0.25 and becomes 150 by 75, centred with 37.5 above and below; one of 40 by 40
      // keeps its size.
      const double k = std::min(1.0, std::min(cell / w, cell / h));
      cairo_save(cr);
      cairo_translate(cr, x + (cell - w * k) / 2, y + (cell - h * k) / 2);
      cairo_scale(cr, k, k);
      // Must follow the translate and scale, because cairo fixes a source to the transformation in
      // force when it is set. The paint leaves other cells alone, since the source is transparent
      // outside the picture.
      cairo_set_source_surface(cr, pic, 0, 0);
      cairo_paint(cr);
      // Brings back sheet coordinates, which the label below and the next cell rely on.
      cairo_restore(cr);
    }
    cairo_surface_destroy(pic);
    const std::string name = fs::relative(files[i], folder).generic_string();
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    cairo_move_to(cr, x + 2, y + cell + 13);
    cairo_show_text(cr, name.c_str());
  }
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(sheet, output.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!ok) {
    std::cerr << "contact-sheet: cannot write " << output << "\n";
    return 1;
  }
  std::cout << output.string() << ": " << files.size() << " pictures\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path folder, output;
  int cell = 150, columns = 8;
  bool recursive = false, each = false;
  CLI::App app{"Lays the PNG pictures of a folder on one contact sheet"};
  app.add_option("folder", folder, "folder of pictures")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", output, "the sheet to write (PNG); with --each, a folder of sheets")->required();
  app.add_option("--cell", cell, "cell size in pixels");
  app.add_option("--columns", columns, "cells per row");
  app.add_flag("-r,--recursive", recursive, "take pictures of subfolders too");
  app.add_flag("--each", each, "one sheet for every folder below `folder` that holds pictures");
  CLI11_PARSE(app, argc, argv);
  if (!each) return sheet(folder, output, cell, columns, recursive);
  fs::create_directories(output);
  int rc = 0;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_directory()) continue;
    bool hasPng = false;
    // Folders without a PNG are skipped here because sheet() would report them as an error and
    // turn the exit code to 1.
    for (const auto& f : fs::directory_iterator(e.path())) hasPng |= f.path().extension() == ".png";
    if (!hasPng) continue;
    std::string name = fs::relative(e.path(), folder).generic_string();
    // Flattens the relative path into one file name, so "a/b" is written as "a-b.png" directly in
    // the output folder.
    std::replace(name.begin(), name.end(), '/', '-');
    // Not recursive, as each subfolder gets a sheet in its own turn. A failed sheet sets the exit
    // code but does not stop the rest.
    rc |= sheet(e.path(), output / (name + ".png"), cell, columns, false);
  }
  return rc;
}
