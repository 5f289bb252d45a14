#pragma once
// Makes display objects, sized from the pictures and fonts they show, and puts them in a parent.
// A missing picture logs one line, shows nothing and is remembered for the driver.

#include <string>
#include <utility>
#include <vector>

#include "engine/display.hpp"
#include "engine/log.hpp"
#include "engine/outside.hpp"

namespace engine {

class Factory {
 public:
  Factory(PictureSource& pictures, Log& log) : pictures_(pictures), log_(log) {}

  GroupRef group(Group* parent = nullptr);
  // A picture at its own size, centred at (x, y).
  ImageRef image(Group* parent, const std::string& path, double x = 0, double y = 0);
  // A picture shown width by height.
  ImageRef image(Group* parent, const std::string& path, double x, double y, double width, double height);
  RectRef rect(Group* parent, double x, double y, double width, double height, Color fill = {});
  CircleRef circle(Group* parent, double x, double y, double radius, Color fill = {});
  LineRef line(Group* parent, Point from, Point to, double width = 1, Color color = {});
  TextRef text(Group* parent, const std::string& text, double x, double y, const std::string& font,
               double size, Color color = {0, 0, 0});
  void setText(const TextRef& t, const std::string& text);
  void setMask(Group& group, const std::string& path);

  // The size of a picture, or nothing when it is missing.
  PictureSource::Size pictureSize(const std::string& path);
  PictureSource::InkRows inkRows(const std::string& path) { return pictures_.inkRows(path); }
  std::vector<std::string> takeMissing() { return std::exchange(missing_, {}); }

 private:
  template <class T>
  std::shared_ptr<T> make(Group* parent) {
    auto obj = std::make_shared<T>();
    if (parent) parent->insert(obj);
    return obj;
  }
  PictureSource& pictures_;
  Log& log_;
  std::vector<std::string> missing_;
};

}  // namespace engine
