/*
 * Turns drawings written as SVG text into cairo surfaces and lists the pictures to be made from a
 * source tree. The scan walks the tree and enters one recipe and one draw function per picture;
 * files are rendered later, when a draw function is called. A plain drawing goes straight from its
 * file to the renderer, while a frame set first has its XML edited per frame and may also join
 * frames into a sheet. Unusable input is reported as a SourceError naming the source.
 */
#include "svg.hpp"

#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace bake {

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, and one
// that cannot be opened throws.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string(), "cannot read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {

struct HandleDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// The stream reads straight from the caller's string without copying it, so `svg` must stay alive
// until the synchronous load has finished, which it has on return.
Handle loadSvg(const std::string& svg, const fs::path& name) {
  GError* err = nullptr;
  GInputStream* stream =
      g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr);
  // The base file tells librsvg where relative links in the drawing start from.
  GFile* base = g_file_new_for_path(fs::absolute(name).c_str());
  Handle handle(rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &err));
  g_object_unref(base);
  g_object_unref(stream);
  // The GError belongs to this function, so its message is copied out before it is freed and the
  // exception thrown.
  if (!handle) {
    std::string reason = err ? err->message : "cannot parse";
    if (err) g_error_free(err);
    throw SourceError(name.string(), "not a valid SVG: " + reason);
  }
  return handle;
}

void renderInto(RsvgHandle* handle, const Surface& s, const fs::path& name) {
  GError* err = nullptr;
  cairo_t* cr = cairo_create(s.get());
  // The viewport is the surface's whole pixel area, so the target decides the size of the result
  // and the two render functions differ just in how they make that surface.
  const RsvgRectangle viewport{0, 0, static_cast<double>(cairo_image_surface_get_width(s.get())),
                               static_cast<double>(cairo_image_surface_get_height(s.get()))};
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  // Released before the result is looked at, so that the throwing path leaves no context behind.
  cairo_destroy(cr);
  if (!ok) {
    std::string reason = err ? err->message : "cannot render";
    if (err) g_error_free(err);
    throw SourceError(name.string(), "cannot render: " + reason);
  }
}

}  // namespace

Surface renderSvg(const std::string& svg, const fs::path& name) {
  Handle handle = loadSvg(svg, name);
  gdouble w = 0, h = 0;
  // A percentage width or height has no pixel size without a viewport, so it fails here like a
  // zero one. Without a real size there would be nothing to make the surface from.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) || w <= 0 || h <= 0)
    throw SourceError(name.string(), "the svg element needs a width and a height (its size in stage units)");
  Surface s = newSurface(w, h);
  renderInto(handle.get(), s, name);
  return s;
}

Surface renderSvgPixels(const std::string& svg, const fs::path& name, int width, int height) {
  Handle handle = loadSvg(svg, name);
  // The drawing's own size is not asked for, so it may lack one. A width or height below 1 becomes
  // 1, which keeps the surface valid.
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)));
  renderInto(handle.get(), s, name);
  return s;
}

namespace {

struct DocDeleter {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

// A missing attribute and an empty one both come back as an empty string, and callers treat them
// alike. libxml2 hands over a copy, which has to be freed here.
std::string attr(xmlNode* node, const char* name) {
  xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!v) return {};
  std::string out(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return out;
}

void setAttr(xmlNode* node, const char* name, const std::string& value) {
  xmlSetProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(value.c_str()));
}

void unsetAttr(xmlNode* node, const char* name) {
  xmlUnsetProp(node, reinterpret_cast<const xmlChar*>(name));
}

// The style attribute without its display declaration, so that the presentation attribute decides.
void dropDisplayFromStyle(xmlNode* node) {
  // A style declaration beats the attribute of the same name, so a display left in the style would
  // override what applyFrame sets. "fill:red; display:none" becomes "fill:red;".
  const std::string style = attr(node, "style");
  if (style.empty()) return;
  std::string kept;
  std::istringstream decls(style);
  for (std::string d; std::getline(decls, d, ';');) {
    const auto colon = d.find(':');
    // Without a colon the whole piece becomes the key. Trimming makes " display" match, and a
    // blank piece, as after a final semicolon, ends up empty and is dropped.
    std::string key = d.substr(0, colon);
    key.erase(0, key.find_first_not_of(" \t\n"));
    key.erase(key.find_last_not_of(" \t\n") + 1);
    if (key == "display" || key.empty()) continue;
    kept += d + ";";
  }
  if (kept.empty())
    unsetAttr(node, "style");
  else
    setAttr(node, "style", kept);
}

// Walks siblings in a loop and children by recursion, parents first. With a duplicate id the first
// element in document order wins, because emplace leaves an existing entry alone. The pointers
// belong to the document and must not outlive it.
void collectIds(xmlNode* node, std::map<std::string, xmlNode*>& ids) {
  for (xmlNode* n = node; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    const std::string id = attr(n, "id");
    if (!id.empty()) ids.emplace(id, n);
    collectIds(n->children, ids);
  }
}

}  // namespace

std::string applyFrame(const std::string& svg, const FrameEdit& edit, const std::string& name) {
  // The parser may not fetch anything from the network and prints no errors itself; the reason is
  // taken from xmlGetLastError below.
  std::unique_ptr<xmlDoc, DocDeleter> doc(
      xmlReadMemory(svg.data(), static_cast<int>(svg.size()), name.c_str(), nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE));
  if (!doc) {
    const xmlError* e = xmlGetLastError();
    std::string reason = e && e->message ? e->message : "malformed XML";
    while (!reason.empty() && reason.back() == '\n') reason.pop_back();
    throw SourceError(name, "not well-formed XML: " + reason);
  }
  // The map stays valid through all the edits, since they change attributes and never add or
  // remove elements.
  std::map<std::string, xmlNode*> ids;
  collectIds(xmlDocGetRootElement(doc.get()), ids);
  auto find = [&](const std::string& id) {
    auto it = ids.find(id);
    if (it == ids.end()) throw SourceError(name, "no element with id \"" + id + "\"");
    return it->second;
  };
  // Shown ids come before hidden ones, so an id in both lists ends up hidden. Removing display
  // reveals the element itself, but not if an ancestor is hidden.
  for (const auto& id : edit.show) {
    xmlNode* n = find(id);
    dropDisplayFromStyle(n);
    unsetAttr(n, "display");
  }
  for (const auto& id : edit.hide) {
    xmlNode* n = find(id);
    dropDisplayFromStyle(n);
    setAttr(n, "display", "none");
  }
  for (const auto& [id, t] : edit.transform) {
    xmlNode* n = find(id);
    const std::string own = attr(n, "transform");
    // The rightmost transform acts first, so the edit works in the element's own coordinates. With
    // "translate(10 0)" and an edit "scale(2)", x = 3 goes to 6 and then to 16.
    setAttr(n, "transform", own.empty() ? t : own + " " + t);
  }
  xmlChar* buf = nullptr;
  int len = 0;
  xmlDocDumpMemory(doc.get(), &buf, &len);
  std::string out(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(len));
  xmlFree(buf);
  return out;
}

namespace {

// A missing key means an empty list. An entry that is not a string throws a JSON exception, which
// addFrameSet turns into a SourceError naming the frame.
std::vector<std::string> stringList(const nlohmann::json& j, const char* key, const std::string& where) {
  std::vector<std::string> out;
  if (!j.contains(key)) return out;
  if (!j[key].is_array()) throw SourceError(where, std::string("\"") + key + "\" must be a list of ids");
  for (const auto& v : j[key]) out.push_back(v.get<std::string>());
  return out;
}

// Lays the frames in one row, aligned at the top: 100x50 and 80x70 give a sheet of 180x70,
// transparent below the shorter one.
Surface packSheet(const std::vector<Surface>& frames) {
  int w = 0, h = 0;
  for (const auto& f : frames) {
    w += cairo_image_surface_get_width(f.get());
    h = std::max(h, cairo_image_surface_get_height(f.get()));
  }
  Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1)));
  cairo_t* cr = cairo_create(sheet.get());
  int x = 0;
  for (const auto& f : frames) {
    cairo_set_source_surface(cr, f.get(), x, 0);
    cairo_paint(cr);
    x += cairo_image_surface_get_width(f.get());
  }
  cairo_destroy(cr);
  return sheet;
}

}  // namespace

// Checks the whole description now but leaves the drawing itself unread, so a wrong id in an edit
// shows up when that frame is drawn.
void addFrameSet(const fs::path& framesFile, const std::string& folder, Pictures& out) {
  const std::string where = framesFile.string();
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(readFile(framesFile));
  } catch (const nlohmann::json::exception& e) {
    throw SourceError(where, std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object() || !j.contains("source") || !j["source"].is_string())
    throw SourceError(where, "needs \"source\", the drawing's file name");
  if (!j.contains("frames") || !j["frames"].is_object())
    throw SourceError(where, "needs \"frames\", a map from file name to edit");
  const fs::path source = framesFile.parent_path() / j["source"].get<std::string>();
  // The whole description goes into the recipe, so an edit to one frame changes the recipes of all
  // pictures in the set.
  const std::string recipe = "frames:" + j.dump();

  std::map<std::string, FrameEdit> edits;
  for (const auto& [file, e] : j["frames"].items()) {
    if (!e.is_object()) throw SourceError(where, "frame " + file + " must be an object");
    FrameEdit edit;
    try {
      edit.hide = stringList(e, "hide", where);
      edit.show = stringList(e, "show", where);
      if (e.contains("transform"))
        for (const auto& [id, t] : e["transform"].items()) edit.transform[id] = t.get<std::string>();
    } catch (const nlohmann::json::exception& ex) {
      throw SourceError(where, "frame " + file + ": " + ex.what());
    }
    edits[file] = edit;
  }
  // Captures copies, because the draw functions holding it run after this function has returned.
  auto drawFrame = [source, where](const std::string& file, const FrameEdit& edit) {
    const std::string svg = applyFrame(readFile(source), edit, where + " (frame " + file + ")");
    return renderSvg(svg, source);
  };
  for (const auto& [name, frameEdit] : edits)
    out[folder + name] =
        Picture{{framesFile, source}, recipe + "|" + name, [drawFrame, file = name, edit = frameEdit] {
                  return drawFrame(file, edit);
                }};

  if (!j.contains("sheet")) return;
  // A single sheet may be written as a bare object; wrapping it in a list lets one loop serve both
  // forms.
  const nlohmann::json sheets = j["sheet"].is_array() ? j["sheet"] : nlohmann::json::array({j["sheet"]});
  for (const auto& sh : sheets) {
    if (!sh.contains("out") || !sh.contains("frames") || !sh["frames"].is_array())
      throw SourceError(where, "a sheet needs \"out\" and a list \"frames\"");
    std::vector<std::pair<std::string, FrameEdit>> parts;
    for (const auto& f : sh["frames"]) {
      const std::string name = f.get<std::string>();
      auto it = edits.find(name);
      if (it == edits.end()) throw SourceError(where, "sheet frame " + name + " is not among the frames");
      // The order of the list is the order in the sheet, left to right, and a name may occur
      // twice. The sheet draws its frames afresh, so it does not need the single pictures.
      parts.emplace_back(name, it->second);
    }
    const std::string outName = sh["out"].get<std::string>();
    out[folder + outName] = Picture{{framesFile, source}, recipe + "|sheet " + outName, [drawFrame, parts] {
                                      std::vector<Surface> frames;
                                      for (const auto& [name, edit] : parts)
                                        frames.push_back(drawFrame(name, edit));
                                      return packSheet(frames);
                                    }};
  }
}

Pictures scanPictureSources(const fs::path& pictures) {
  Pictures out;
  if (!fs::exists(pictures)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(pictures)) {
    if (!entry.is_regular_file()) continue;
    const fs::path& p = entry.path();
    // Forward slashes on all platforms, since this path becomes the resource name.
    const std::string rel = fs::relative(p, pictures).generic_string();
    const std::string name = p.filename().string();
    auto endsWith = [&](const std::string& suffix) {
      return rel.size() > suffix.size() &&
             rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (endsWith(".png.svg") || endsWith(".jpg.svg")) {
      // Cuts the four characters of ".svg": "imgs/a.png.svg" makes "imgs/a.png".
      const std::string resource = rel.substr(0, rel.size() - 4);
      out[resource] = Picture{{p}, "svg", [p] { return renderSvg(readFile(p), p); }};
    } else if (endsWith(".frames.json")) {
      std::string folder = fs::path(rel).parent_path().generic_string();
      // addFrameSet joins folder and file name without a separator, so the slash is added here; at
      // the top level the folder stays empty.
      if (!folder.empty()) folder += "/";
      addFrameSet(p, folder, out);
    }
  }
  return out;
}

}  // namespace bake
