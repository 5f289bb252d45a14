/*
 * Builds display objects in two steps: make creates one and inserts it when a parent is given,
 * then the method fills in its fields. Picture lookups go through pictureSize, which gathers
 * failures in missing_ until takeMissing empties it. setText and setMask also work on objects that
 * exist already.
 */
#include "engine/factory.hpp"

namespace engine {

GroupRef Factory::group(Group* parent) {
  return make<Group>(parent);
}

PictureSource::Size Factory::pictureSize(const std::string& path) {
  auto size = pictures_.picture(path);
  if (!size.ok) {
    log_.line("picture not found: " + path);
    // Repeats are kept: a path that fails twice is logged twice and listed twice.
    missing_.push_back(path);
  }
  return size;
}

ImageRef Factory::image(Group* parent, const std::string& path, double x, double y) {
  auto img = make<Image>(parent);
  auto size = pictureSize(path);
  // The object is returned even when the picture is missing; its empty path is what makes
  // visibleLeaves pass over it.
  img->path = size.ok ? path : std::string{};
  img->width = size.width, img->height = size.height;
  img->x = x, img->y = y;
  return img;
}

ImageRef Factory::image(Group* parent, const std::string& path, double x, double y, double width,
                        double height) {
  auto img = make<Image>(parent);
  auto size = pictureSize(path);
  img->path = size.ok ? path : std::string{};
  img->width = width, img->height = height;
  img->x = x, img->y = y;
  return img;
}

RectRef Factory::rect(Group* parent, double x, double y, double width, double height, Color fill) {
  auto r = make<Rect>(parent);
  r->x = x, r->y = y, r->width = width, r->height = height, r->fill = fill;
  return r;
}

CircleRef Factory::circle(Group* parent, double x, double y, double radius, Color fill) {
  auto c = make<Circle>(parent);
  c->x = x, c->y = y, c->radius = radius, c->fill = fill;
  return c;
}

LineRef Factory::line(Group* parent, Point from, Point to, double width, Color color) {
  auto l = make<Line>(parent);
  l->points = {from, to};
  l->strokeWidth = width;
  l->color = color;
  return l;
}

TextRef Factory::text(Group* parent, const std::string& text, double x, double y, const std::string& font,
                      double size, Color color) {
  auto t = make<Text>(parent);
  t->x = x, t->y = y, t->font = font, t->size = size, t->color = color;
  // Font and size must be set by now, because setText measures with them.
  setText(t, text);
  return t;
}

void Factory::setText(const TextRef& t, const std::string& text) {
  t->text = text;
  auto size = pictures_.text(t->font, t->size, text);
  t->width = size.width, t->height = size.height;
}

void Factory::setMask(Group& group, const std::string& path) {
  auto size = pictureSize(path);
  if (!size.ok) {
    // A failed lookup drops the mask the group had, so the group is then drawn unmasked.
    group.mask.reset();
    return;
  }
  group.mask = Mask{path, 0, 0, 1, 1, size.width, size.height};
}

}  // namespace engine
