#include "edge.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <vector>

#include "mask.hpp"
#include "text.hpp"

namespace bake {
namespace {

constexpr double kBandLight = 1.0;  // the band is white, as a sticker's cut edge is

// What counts as the item: a pixel covered at least this much. Low, so that the soft fade of a glow
// or a shadow counts as the item, and the line is not lost under it.
constexpr double kSilhouette = 0.125;

// A part of the item covered less than this (the fade of a glow, a soft shadow) lies on the band, as
// a glow printed on a sticker does; a part covered more (a see-through wing) shows the page.
constexpr double kFaint = 0.5;

constexpr float kFar = std::numeric_limits<float>::max() / 4;

// A picture's cover, a pixel at a time, on a grid with room round the canvas.
struct Cover {
  int w = 0, h = 0;
  std::vector<float> a;
  bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  std::size_t at(int x, int y) const { return static_cast<std::size_t>(y) * w + x; }
  // The pixels that count as the item.
  Mask silhouette() const {
    Mask m(w, h);
    for (std::size_t k = 0; k < a.size(); ++k) m[k] = a[k] >= kSilhouette;
    return m;
  }
};

// The offsets of a round window of radius r, nearest first, so that a search can stop at the first
// offset farther than the best distance found.
struct Offset {
  int dx, dy;
  float d;
};
std::vector<Offset> window(int r) {
  std::vector<Offset> out;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy)); d <= r + 0.5f)
        out.push_back({dx, dy, d});
  std::sort(out.begin(), out.end(), [](const Offset& a, const Offset& b) { return a.d < b.d; });
  return out;
}

// The squared distance from each pixel's centre to the nearest marked one, exact, in two passes of
// lower envelopes of parabolas (one along each axis); kFar where nothing is marked.
std::vector<float> squaredDistance(const Mask& marked) {
  const int w = marked.width, h = marked.height;
  std::vector<float> d(marked.size());
  for (std::size_t k = 0; k < d.size(); ++k) d[k] = marked[k] ? 0 : kFar;
  const int n = std::max(w, h);
  std::vector<float> f(n), z(n + 1), out(n);
  std::vector<int> v(n);
  auto pass = [&](int count, auto&& get, auto&& set) {
    for (int i = 0; i < count; ++i) f[i] = get(i);
    int k = 0;
    v[0] = 0, z[0] = -kFar, z[1] = kFar;
    for (int q = 1; q < count; ++q) {
      float s = 0;
      for (;;) {
        const int p = v[k];
        s = ((f[q] + static_cast<float>(q) * q) - (f[p] + static_cast<float>(p) * p)) / (2.0f * (q - p));
        if (s > z[k] || k == 0) break;
        --k;
      }
      if (s <= z[k]) s = z[k];
      ++k, v[k] = q, z[k] = s, z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < count; ++q) {
      while (z[k + 1] < q) ++k;
      const float dq = static_cast<float>(q - v[k]);
      out[q] = std::min(kFar, dq * dq + f[v[k]]);
    }
    for (int i = 0; i < count; ++i) set(i, out[i]);
  };
  for (int x = 0; x < w; ++x)
    pass(
        h, [&](int y) { return d[static_cast<std::size_t>(y) * w + x]; },
        [&](int y, float value) { d[static_cast<std::size_t>(y) * w + x] = value; });
  for (int y = 0; y < h; ++y)
    pass(
        w, [&](int x) { return d[static_cast<std::size_t>(y) * w + x]; },
        [&](int x, float value) { d[static_cast<std::size_t>(y) * w + x] = value; });
  return d;
}

// The pixels of the page joined to the grid's border through the page, not crossing the item nor
// what is `closed`.
Mask pageJoinedToBorder(const Mask& solid, const Mask& closed) {
  Mask open(solid.width, solid.height);
  for (std::size_t k = 0; k < open.size(); ++k) open[k] = !solid[k] && !closed[k];
  return joinedToBorder(open);
}

// The page the silhouette closed by a disc of radius r would cover: outside it and its holes, but
// within the notches narrower than 2r. With `soft`, how much of each pixel that fill covers, so that
// its outline is anti-aliased where it runs over the page.
Mask closedBy(const Cover& c, const Mask& holes, double r, std::vector<float>* soft = nullptr) {
  Mask mark = c.silhouette();
  const std::vector<float> toItem = squaredDistance(mark);
  const auto r2 = static_cast<float>(r * r);
  for (std::size_t k = 0; k < mark.size(); ++k) mark[k] = toItem[k] > r2;  // beyond the grown item
  const std::vector<float> toBeyond = squaredDistance(mark);
  Mask out(c.w, c.h);
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = toBeyond[k] > r2 && c.a[k] < kSilhouette && !holes[k];
  if (soft) {
    // Only beside the fill: along the item's own contour its cover is the item's.
    soft->assign(out.size(), 0);
    const std::vector<float> toFill = squaredDistance(out);
    for (std::size_t k = 0; k < out.size(); ++k)
      if (c.a[k] < kSilhouette && !holes[k] && toFill[k] <= 2 && toBeyond[k] > (r - 1) * (r - 1))
        (*soft)[k] = static_cast<float>(std::clamp(std::sqrt(toBeyond[k]) - r + 0.5, 0.0, 1.0));
  }
  return out;
}

// The most page a pocket, slit or notch may hold and still count as small, in square pixels: a
// square of twice the edge's reach.
double smallArea(double reach) {
  return 4 * reach * reach;
}

// The pieces of the page that are nowhere as wide as `across`, in pixels: the line round one would
// leave only a dark sliver of the page inside it.
Mask narrowPieces(const Mask& page, double across) {
  Mask elsewhere(page.width, page.height);
  for (std::size_t k = 0; k < page.size(); ++k) elsewhere[k] = !page[k];
  const std::vector<float> toElsewhere = squaredDistance(elsewhere);
  // A pixel's centre lies half a pixel within the piece's side.
  const auto wide2 = static_cast<float>((across / 2 + 0.5) * (across / 2 + 0.5));
  Mask out(page.width, page.height);
  for (const std::vector<std::size_t>& cells : piecesOf(page).cells)
    if (std::none_of(cells.begin(), cells.end(), [&](std::size_t k) { return toElsewhere[k] >= wide2; }))
      for (const std::size_t k : cells) out[k] = 1;
  return out;
}

// In a gap open to the page outside (between two legs, in the crook between an arm and a body), the
// edge reaches no farther than this share of the page's half-width there: the page keeps half the
// gap, and the band lasts into narrower gaps than in a hole (kHoleShare), whose opening a child
// reads (a cup's handle).
constexpr double kGapShare = 0.5;

// Where two feet come close under a wide gap between the legs, the slit between the feet, filled,
// would shut the gap off from the page, and the gap would read as a sheet of band behind the legs:
// a filled slit between the page outside and a shut pocket larger than `small` (a square of twice the
// edge's reach) stays open, so that the page shows down the gap to its foot.
void openMouths(const Cover& c, const Mask& holes, double small, Mask& fill, std::vector<float>& soft) {
  const Mask item = c.silhouette();
  const Mask reached = pageJoinedToBorder(item, fill);
  Mask shut(c.w, c.h);
  for (std::size_t k = 0; k < shut.size(); ++k) shut[k] = !item[k] && !fill[k] && !holes[k] && !reached[k];
  const Mask smallShut = smallPieces(shut, small);
  for (std::size_t k = 0; k < shut.size(); ++k) shut[k] = shut[k] && !smallShut[k];
  bool opened = false;
  for (const std::vector<std::size_t>& slit : piecesOf(fill).cells) {
    bool toShut = false, toPage = false;
    for (const std::size_t k : slit)
      for (const std::size_t n : {k - 1, k + 1, k - c.w, k + c.w})
        toShut = toShut || shut[n], toPage = toPage || reached[n];
    if (!toShut || !toPage) continue;
    for (const std::size_t k : slit) fill[k] = 0, soft[k] = 0;
    opened = true;
  }
  if (!opened) return;
  // The fill's anti-aliased outline goes with it.
  const std::vector<float> toFill = squaredDistance(fill);
  for (std::size_t k = 0; k < soft.size(); ++k)
    if (toFill[k] > 2) soft[k] = 0;
}

// The slits too narrow for even the line down both sides (about two lines across), as between the
// strands of ragged hair, between two thin legs set close, at the foot of a crook: the band fills
// them, as a sticker's cut passes over them, and the line follows the fill's round outline, so that
// a ragged silhouette has a smooth edge and a crook ends in a round of band, not a dark notch. Any
// wider gap or pocket (between two legs, in the crook of a neck, inside a curl) shows the page, the
// edge narrowing into it. `soft` is how much of each pixel the fill covers, for its anti-aliased
// outline.
constexpr double kNotchShare = 1.2;  // of the band's width across: the ragged notches at the least
Mask notches(const Cover& c, const Mask& holes, double band, double reach, std::vector<float>& soft) {
  soft.assign(c.a.size(), 0);
  if (band < 1) return Mask(c.w, c.h);
  const double line = reach - band;
  // A slit ends a hole too (where two stems meet above two cherries that touch), rounding its sharp
  // end, rather than the line pinching to a point there; a small hole (where two ribbon tails touch
  // under their knot) is left as it is, since filled it would read as a white speck.
  const Mask smallHoles = smallPieces(holes, smallArea(reach));
  Mask out = closedBy(c, smallHoles, std::max(kNotchShare * band / 2, line), &soft);
  // So are the small pockets the whole edge would close over (no larger than a square of its reach,
  // as beside an apple's stem or between a hoof and a tuft of hair).
  const Mask pockets = smallPieces(closedBy(c, holes, reach), reach * reach);
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = out[k] || pockets[k];
  openMouths(c, holes, smallArea(reach), out, soft);
  // A smaller pocket that the filled slits shut off (between two short legs whose feet all but
  // touch) shows the page ringed by its line, as the drawing all but closes it, with the band across
  // its narrow mouth: opened, the line would pinch to a thread through the mouth. Only one nowhere as
  // wide as the line, a speck, is filled too.
  const Mask item = c.silhouette();
  const Mask reached = pageJoinedToBorder(item, out);
  Mask shut(c.w, c.h);
  for (std::size_t k = 0; k < out.size(); ++k) shut[k] = !item[k] && !holes[k] && !out[k] && !reached[k];
  const Mask specks = narrowPieces(shut, line);
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = out[k] || specks[k];
  return out;
}

// For each pixel of the page, the radius of the widest round opening of the page it lies in (its
// page's half-width there), as far as `widest`: how far the edge may reach there.
std::vector<float> halfWidths(const Mask& body, double widest, const Mask& wanted) {
  const std::vector<float> toBody = squaredDistance(body);
  std::vector<float> out(body.size(), 0);
  Mask centres(body.width, body.height);
  // An opening of radius r holds the page within r of a centre at least r from the item.
  for (int r = 1; r <= static_cast<int>(std::ceil(widest)); ++r) {
    const auto r2 = static_cast<float>(r) * r;
    for (std::size_t k = 0; k < centres.size(); ++k) centres[k] = toBody[k] >= r2;
    const std::vector<float> toCentre = squaredDistance(centres);
    bool any = false;
    for (std::size_t k = 0; k < out.size(); ++k)
      if (wanted[k] && toCentre[k] <= r2) out[k] = static_cast<float>(r), any = true;
    if (!any) break;
  }
  return out;
}

// How far the edge may reach from the contour beside each pixel of the page near the item: a share
// of the page's half-width there (kGapShare in a gap; in a hole, kHoleShare for the band, but the
// line as in a gap, so that a hole is ringed by the line the outside has, not a thinner one, for as
// long as the page shows inside it), and at most kWiden more
// for every pixel of the page between it and a narrower place. So the edge beside a gap's mouth (the
// round toe of a foot, under which the page is wide) widens only gradually away from the mouth, and
// does not reach across it: the page shows down the gap to its foot.
constexpr double kWiden = 0.5;
std::vector<float> reachLimits(const Mask& near, const Mask& holes, const std::vector<float>& halfWidth,
                               double fullReach, double fullLine) {
  const int w = near.width;
  std::vector<float> limit(near.size(), static_cast<float>(fullReach));
  using Step = std::pair<float, std::size_t>;
  std::priority_queue<Step, std::vector<Step>, std::greater<>> todo;
  for (std::size_t k = 0; k < near.size(); ++k)
    if (near[k])
      if (const double gap = kGapShare * halfWidth[k],
          l = holes[k] ? std::max(kHoleShare * halfWidth[k], std::min(fullLine, gap)) : gap;
          l < fullReach)
        limit[k] = static_cast<float>(l), todo.push({limit[k], k});
  const auto diagonal = static_cast<float>(kWiden * std::sqrt(2.0)), straight = static_cast<float>(kWiden);
  while (!todo.empty()) {
    const auto [l, k] = todo.top();
    todo.pop();
    if (l > limit[k]) continue;
    for (const auto& [step, cost] : {std::pair{std::ptrdiff_t{1}, straight},
                                     {std::ptrdiff_t{-1}, straight},
                                     {std::ptrdiff_t{w}, straight},
                                     {-std::ptrdiff_t{w}, straight},
                                     {std::ptrdiff_t{w + 1}, diagonal},
                                     {std::ptrdiff_t{w - 1}, diagonal},
                                     {-std::ptrdiff_t{w + 1}, diagonal},
                                     {-std::ptrdiff_t{w - 1}, diagonal}}) {
      const std::size_t n = k + step;
      if (near[n] && l + cost < limit[n]) limit[n] = l + cost, todo.push({limit[n], n});
    }
  }
  return limit;
}

// For a glyph, each hole it closes in (the counter of a 6, the eye of an e, the triangle of a 4)
// takes one even line: the whole line where the hole keeps kClearShare of its page with it, else
// the widest that keeps that share, and none where that is under half the line, since a thinner
// line round a small hole reads as a scratch. `label` numbers the holes from 1 (0: not a hole);
// the result is each hole's reach, -1 for none.
constexpr double kClearShare = 0.5;
std::vector<float> glyphHoleReach(const Mask& holes, const std::vector<float>& toBody, double fullReach,
                                  std::vector<int>& label) {
  const Pieces pieces = piecesOf(holes);
  label.resize(pieces.of.size());
  for (std::size_t k = 0; k < label.size(); ++k) label[k] = pieces.of[k] + 1;
  std::vector<float> reach{-1};
  std::vector<float> depths;
  for (const std::vector<std::size_t>& hole : pieces.cells) {
    depths.clear();
    for (const std::size_t k : hole) depths.push_back(std::sqrt(toBody[k]));
    // The page a line of reach r leaves open is that deeper than r (and half a pixel of fringe).
    std::sort(depths.begin(), depths.end());
    const auto keep = static_cast<std::size_t>(std::ceil(kClearShare * static_cast<double>(depths.size())));
    const double deepest = keep == 0 ? 0 : depths[depths.size() - keep] - 0.5;
    const double r = std::min(fullReach, deepest);
    reach.push_back(r >= fullReach / 2 && r >= 1 ? static_cast<float>(r) : -1.0f);
  }
  return reach;
}

// How much of a pixel the edge covers, and how much of that is band.
struct Under {
  double all = 0, band = 0;
};

// The page the edge leaves showing: neither the item nor covered by its edge more than half.
Mask pageShowing(const Mask& solid, const std::vector<Under>& edgeOf) {
  Mask page(solid.width, solid.height);
  for (std::size_t k = 0; k < page.size(); ++k) page[k] = !solid[k] && edgeOf[k].all < 0.5;
  return page;
}

// Where the edges of parts close together meet (three candle flames, two hooves) they may close round
// a small pocket of the page, which shows there ringed by a line of its own and reads as a speck of
// a hole the item does not have, or, narrower than the line, as a dark sliver; so does a hole of the
// item that narrow (the curl of a pig's tail), or a corner of a hole that a bridged cusp cuts off. A
// die-cut sticker has none: the cut runs round the outside, so such a pocket and the line round it
// are band. A gap open to the page outside (between two legs) stays open.
void bandOverShutPage(const Mask& solid, std::vector<Under>& edgeOf, double line) {
  // The page the edge leaves showing counts as open; the rest as shut.
  const Mask page = pageShowing(solid, edgeOf);
  const Mask outside = joinedToBorder(page);
  // The page shut in by the item and its edge, or a hole of the item. Where it is as wide as the line
  // somewhere (behind a trunk whose tip all but touches a leg, in the V between a kite's
  // string and its tail), it shows the page, ringed by its line, as the drawing all but closes it; a
  // white sheet there would read as part of the item.
  Mask shut(solid.width, solid.height);
  for (std::size_t k = 0; k < shut.size(); ++k) shut[k] = page[k] && !outside[k];
  shut = narrowPieces(shut, line);
  // The edge nearer the shut page than the open page outside is band: the line stays only round the
  // outside.
  const std::vector<float> toShut = squaredDistance(shut), toOpen = squaredDistance(outside);
  const auto near2 = static_cast<float>((line + 2) * (line + 2));  // the line and its anti-aliased sides
  for (std::size_t k = 0; k < edgeOf.size(); ++k)
    if (shut[k] || (edgeOf[k].all > 0 && toShut[k] <= near2 && toShut[k] < toOpen[k])) edgeOf[k] = {1, 1};
}

// Where neighbouring parts end close together (the locks of a mane, the points of a crown, the leaf
// tips round a wreath's hole), the edge's outline dips between them in a sharp cusp, as the round reaches of
// the two parts meet, and where the page there is narrow the band gives way and the line runs in against the
// item: a ragged band. A die-cut sticker's cut bridges such a cusp in one smooth curve: the outline is closed
// by a disc as wide as the edge reaches, and the small cusps that fills (no larger than a square of the
// reach; not a long gap, as between two legs) are band, with the line along their outside.
void bridgeCusps(const Mask& solid, const Mask& holes, std::vector<Under>& edgeOf, double reach,
                 double line) {
  const int w = solid.width;
  Mask withEdge(w, solid.height);
  for (std::size_t k = 0; k < withEdge.size(); ++k) withEdge[k] = solid[k] || edgeOf[k].all > 0;
  const std::vector<float> toEdge = squaredDistance(withEdge);
  const auto r2 = static_cast<float>(reach * reach);
  Mask beyond(w, solid.height);
  for (std::size_t k = 0; k < beyond.size(); ++k) beyond[k] = toEdge[k] > r2;
  const std::vector<float> toBeyond = squaredDistance(beyond);
  Mask filled(w, solid.height);
  for (std::size_t k = 0; k < filled.size(); ++k) filled[k] = !withEdge[k] && toBeyond[k] > r2;
  Mask cusps = smallPieces(filled, reach * reach);
  // A cusp has the page on one side only, outside. A bridge across the mouth of a gap (under two
  // legs) has it on two, the page in the gap and the page outside, which meet only far round: it
  // would close the gap as a hole ringed by a line, so it stays open.
  const std::vector<float> nearCusp = squaredDistance(cusps);
  const auto around2 = static_cast<float>(4 * reach * reach);
  std::vector<char> reached(cusps.size(), 0);
  std::vector<std::size_t> side, todo;
  for (const std::vector<std::size_t>& part : piecesOf(cusps).cells) {
    // The page beside the cusp. The grid's room round the canvas keeps every cusp off its border.
    side.clear();
    for (const std::size_t k : part)
      for (const std::size_t n : {k - 1, k + 1, k - w, k + w})
        if (!cusps[n] && !withEdge[n]) side.push_back(n);
    if (side.empty()) {
      // A hole the closing fills whole is no cusp: its width decides whether it shows the page.
      if (holes[part.front()])
        for (const std::size_t k : part) cusps[k] = 0;
      continue;
    }
    // That page joined through the page near the cusp.
    std::vector<std::size_t> visited;
    todo.push_back(side.front()), reached[side.front()] = 1;
    while (!todo.empty()) {
      const std::size_t k = todo.back();
      todo.pop_back();
      visited.push_back(k);
      for (const std::size_t n : {k - 1, k + 1, k - w, k + w})
        if (!reached[n] && !cusps[n] && !withEdge[n] && nearCusp[n] <= around2)
          reached[n] = 1, todo.push_back(n);
    }
    const bool oneSide =
        std::all_of(side.begin(), side.end(), [&](std::size_t k) { return reached[k] != 0; });
    for (const std::size_t k : visited) reached[k] = 0;
    if (!oneSide)
      for (const std::size_t k : part) cusps[k] = 0;
  }
  // Nor does a bridge shut off a stretch of the page as wide as the line (the gap between two legs
  // whose feet come close, seen from the side; the V between a kite's string and its tail).
  const Mask page = pageShowing(solid, edgeOf);
  Mask open(w, solid.height);
  for (std::size_t k = 0; k < page.size(); ++k) open[k] = page[k] && !cusps[k];
  const Mask before = joinedToBorder(page), after = joinedToBorder(open);
  Mask lost(w, solid.height);
  for (std::size_t k = 0; k < lost.size(); ++k) lost[k] = open[k] && before[k] && !after[k];
  const Mask smallLost = narrowPieces(lost, line);
  for (const std::vector<std::size_t>& part : piecesOf(cusps).cells) {
    bool shuts = false;
    for (const std::size_t k : part)
      for (const std::size_t n : {k - 1, k + 1, k - w, k + w}) shuts = shuts || (lost[n] && !smallLost[n]);
    if (shuts)
      for (const std::size_t k : part) cusps[k] = 0;
  }
  // The line runs along the new outside, the page beyond the edge and the cusps; deeper in, band.
  Mask outside(w, solid.height);
  for (std::size_t k = 0; k < outside.size(); ++k) outside[k] = !withEdge[k] && !cusps[k];
  const std::vector<float> toCusp = squaredDistance(cusps), toOutside = squaredDistance(outside);
  const auto near2 = static_cast<float>((2 * reach + 1) * (2 * reach + 1));
  for (std::size_t k = 0; k < edgeOf.size(); ++k) {
    if (solid[k] || toCusp[k] > near2 || !(cusps[k] || withEdge[k])) continue;
    Under& u = edgeOf[k];
    // A cusp's outer side, and the fringe of the edge beside it, follow the bridging curve,
    // anti-aliased.
    if (toCusp[k] <= 2) u.all = std::max(u.all, std::clamp(std::sqrt(toBeyond[k]) - reach + 0.5, 0.0, 1.0));
    u.band =
        std::min(u.all, std::max(u.band, std::clamp(std::sqrt(toOutside[k]) - 0.5 - line + 0.5, 0.0, 1.0)));
  }
}

// The line is the edge's outer side. Where a contour point whose edge narrows to the line alone
// lies among points whose band reaches past it (a fill's round face between the tips of spiral
// rings), its line would show as a speck inside the band: any of the edge farther than the line from
// the page it leaves showing is band.
void bandWithinTheEdge(const Mask& solid, std::vector<Under>& edgeOf, double line) {
  const std::vector<float> toShowing = squaredDistance(pageShowing(solid, edgeOf));
  const auto far2 = static_cast<float>((line + 1.5) * (line + 1.5));  // and its anti-aliased side
  for (std::size_t k = 0; k < edgeOf.size(); ++k)
    if (edgeOf[k].all > 0 && toShowing[k] > far2) edgeOf[k].band = edgeOf[k].all;
}

// A part of the item as light as the band (a zebra's white, an igloo's snow) would run into it
// where it meets the silhouette, and lose its outline: there it takes a light rim of its own colour,
// darkened to this lightness (CIELAB L*), as drawn pictures carry in their artwork. Colours within
// kRimNear of the band's white (a difference in CIELAB) take the whole rim, those beyond kRimFar
// none, so that a pale colour that reads on the band (a candle's cream) stays as drawn.
constexpr double kRimLightness = 80;
constexpr double kRimNear = 12, kRimFar = 20;
// The rim's width, a share of the band's, so that it is seen alike at every size.
constexpr double kRimShare = 0.45;

double linear(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double encoded(double v) {
  return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}
double labF(double t) {
  return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116;
}

// The rim of a colour given as linear red, green and blue, darkened to kRimLightness, and how far the
// colour lies from white.
struct Rim {
  double r, g, b, fromWhite;
};
Rim rimOf(double r, double g, double b) {
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
               z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089;
  const double lightness = 116 * labF(y) - 16, a = 500 * (labF(x) - labF(y)), bb = 200 * (labF(y) - labF(z));
  const double fromWhite = std::sqrt((100 - lightness) * (100 - lightness) + a * a + bb * bb);
  const double target = std::pow((kRimLightness + 16) / 116, 3);
  const double k = y > target ? target / y : 1.0;
  return {r * k, g * k, b * k, fromWhite};
}

// Gives the item's light parts their rim where the band lies next to them. Parts the page shows
// through (a wing) keep their colour: they do not run into the band.
template <class Pixel>
void rimLightParts(const Cover& c, int pad, const std::vector<Under>& edgeOf, double rim, Pixel&& px, int w,
                   int h) {
  Mask band(c.w, c.h);
  for (std::size_t k = 0; k < band.size(); ++k) band[k] = edgeOf[k].band >= 0.5 && c.a[k] < 0.5f;
  const std::vector<float> toBand = squaredDistance(band);
  const auto reach2 = static_cast<float>((rim + 1.5) * (rim + 1.5));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t k = c.at(x + pad, y + pad);
      if (c.a[k] < kSilhouette || toBand[k] > reach2) continue;
      float nearest = 0;  // the most opaque pixel round it: a see-through part has none
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) nearest = std::max(nearest, c.a[k + dy * c.w + dx]);
      if (nearest < 0.9f) continue;
      const double cover = std::clamp(rim - (std::sqrt(toBand[k]) - 0.5) + 0.5, 0.0, 1.0);
      uint32_t& p = px(x, y);
      const double alpha = (p >> 24) / 255.0;
      double own[3];  // blue, green, red, as stored
      for (int i = 0; i < 3; ++i) own[i] = linear(((p >> (8 * i)) & 0xff) / 255.0 / alpha);
      const Rim r = rimOf(own[2], own[1], own[0]);
      const double share = cover * std::clamp((kRimFar - r.fromWhite) / (kRimFar - kRimNear), 0.0, 1.0);
      if (share <= 0) continue;
      const double darker[3] = {r.b, r.g, r.r};
      uint32_t q = p & 0xff000000u;
      for (int i = 0; i < 3; ++i) {
        const double v = encoded(own[i] + share * (darker[i] - own[i]));
        q |= static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * alpha * 255)) << (8 * i);
      }
      p = q;
    }
}

// A soft rim of the item two pixels wide, or its rim against a filled notch, has pixels whose
// neighbours are all of the item, so that the contour's edge does not reach beneath them, and the
// page shows through them as a seam between the item and its band (pink along a cream feather on
// the red page). Each pixel of the item's rim takes at least the edge of a neighbour less covered
// than itself, on its outer side; a see-through part, covered alike throughout, still shows the
// page beyond its rim.
void closeSeams(const Cover& c, int pad, std::vector<Under>& edgeOf, int w, int h) {
  for (int pass = 0; pass < 2; ++pass)  // a rim two pixels wide
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::size_t k = c.at(x + pad, y + pad);
        const float a = c.a[k];
        if (a <= 0 || a >= 1.0f) continue;
        for (const std::size_t n : {k - 1, k + 1, k - c.w, k + c.w})
          if (c.a[n] < a && edgeOf[n].all > edgeOf[k].all) edgeOf[k] = edgeOf[n];
      }
}

}  // namespace

void addEdge(const Surface& s, const Edge& edge) {
  cairo_surface_flush(s.get());
  const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  auto px = [&](int x, int y) -> uint32_t& { return reinterpret_cast<uint32_t*>(data + y * stride)[x]; };

  const double fullBand = edge.band * kPixelsPerUnit, fullReach = edge.reach() * kPixelsPerUnit;
  const double fullLine = edge.line * kPixelsPerUnit;
  const double widest = fullReach / kHoleShare;
  // Room round the canvas, so that the page beyond it counts as open and wide.
  const int pad = static_cast<int>(std::ceil(widest)) + 2;
  Cover c;
  c.w = w + 2 * pad, c.h = h + 2 * pad;
  c.a.assign(static_cast<std::size_t>(c.w) * c.h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.a[c.at(x + pad, y + pad)] = (px(x, y) >> 24) / 255.0f;

  const Mask holes = holesOf(c.silhouette());
  std::vector<float> fillCover;
  const Mask filled = notches(c, holes, fullBand, fullReach, fillCover);
  // The item with its filled notches: what the edge is measured from.
  Cover body = c;
  Mask solid(c.w, c.h), near(c.w, c.h);
  for (std::size_t k = 0; k < c.a.size(); ++k) {
    body.a[k] = filled[k] ? 1 : std::max(body.a[k], fillCover[k]);
    solid[k] = body.a[k] >= kSilhouette;
  }
  const std::vector<float> toBody = squaredDistance(solid);
  const auto nearest2 = static_cast<float>((fullReach + 2) * (fullReach + 2));
  for (std::size_t k = 0; k < near.size(); ++k) near[k] = !solid[k] && toBody[k] <= nearest2;
  const std::vector<float> halfWidth = halfWidths(solid, widest, near);
  // An item that is its own band (a digit, a letter) gives each of its holes one even line.
  const bool glyph = fullBand <= 0;
  std::vector<int> holeLabel;
  const std::vector<float> holeReach =
      glyph ? glyphHoleReach(holes, toBody, fullReach, holeLabel) : std::vector<float>{};
  if (!glyph) holeLabel.assign(c.a.size(), 0);
  // The hole a pixel of the rim borders (0: the page outside), and the one a pixel lies in.
  std::vector<int> side(c.a.size(), 0);
  // Each point of the contour gives the edge its own reach: wherever the page before it is narrow
  // (in a hole, between two legs, in a notch), no farther than a share of the page's half-width
  // there (kHoleShare in a hole, kGapShare in a gap), widening only gradually from a narrow place
  // (`reachLimits`), so that the page keeps its opening. The edge is all the page within its point's reach of
  // some point of the contour, and the band all within that reach less the line: so the edge narrows
  // smoothly, as round discs laid along the contour, and where it narrows the band goes first and the line
  // stays.
  const std::vector<float> limit =
      glyph ? std::vector<float>{} : reachLimits(near, holes, halfWidth, fullReach, fullLine);
  std::vector<float> reachFrom(c.a.size(), -1);
  std::vector<float> inset(c.a.size(), 0);  // how far within the pixel's centre the contour runs
  std::vector<char> rim(c.a.size(), 0);     // of the item, beside the page
  for (int y = 1; y + 1 < c.h; ++y)
    for (int x = 1; x + 1 < c.w; ++x) {
      const std::size_t k = c.at(x, y);
      if (!solid[k]) continue;
      float open = -1, allowed = -1;
      for (const std::size_t n : {k - 1, k + 1, k - c.w, k + c.w})
        if (!solid[n]) {
          open = std::max(open, halfWidth[n]), side[k] = std::max(side[k], holeLabel[n]);
          if (!glyph) allowed = std::max(allowed, limit[n]);
        }
      if (open < 0) continue;
      rim[k] = 1;
      // An edge narrower than a pixel would be a hairline that reads as a scratch: none.
      const double reach = glyph ? std::min(fullReach, edge.glyphNotchShare * open) : allowed;
      if (glyph && side[k] > 0)
        reachFrom[k] = holeReach[side[k]];
      else if (reach >= 1)
        reachFrom[k] = static_cast<float>(reach);
      inset[k] = static_cast<float>(0.5 * (body.a[k] - kSilhouette) / (1 - kSilhouette));
    }
  const std::vector<Offset> offsets = window(static_cast<int>(std::ceil(fullReach)) + 2);
  auto edgeAt = [&](int gx, int gy, double ownDistance) {
    Under u;
    // A glyph's hole takes its line from its own contour only, not from the outside's through a
    // thin stroke, and the page outside none from a hole's.
    const std::size_t own = c.at(gx, gy);
    const int region = solid[own] ? side[own] : holeLabel[own];
    for (const Offset& o : offsets) {
      if (o.d - 0.5 > fullReach + 0.5) break;
      const std::size_t k = c.at(gx + o.dx, gy + o.dy);
      const float reach = reachFrom[k];
      if (reach < 0 || (glyph && side[k] != region)) continue;
      double dd = std::max(0.0, static_cast<double>(o.d - inset[k]));
      if (o.d < 1.5) dd = std::min(dd, ownDistance);
      u.all = std::max(u.all, std::clamp(reach - dd + 0.5, 0.0, 1.0));
      // A narrowed edge keeps its line, which parts the item from the page, and gives up its band.
      if (const double band = reach - fullLine; band > 0)
        u.band = std::max(u.band, std::clamp(band - dd + 0.5, 0.0, 1.0));
    }
    return u;
  };

  std::vector<Under> edgeOf(c.a.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int gx = x + pad, gy = y + pad;
      const std::size_t k = c.at(gx, gy);
      const float a = c.a[k];
      if (a >= 1.0f) continue;
      Under& u = edgeOf[k];
      if (filled[k] || (solid[k] && !rim[k] && a < kFaint)) {
        // A filled notch is band all through, and so is a faint part well inside the item.
        u = {1, 1};
      } else if (solid[k]) {
        // The silhouette's rim takes the edge beneath, so that no page shows between the two.
        if (reachFrom[k] >= 0) u = edgeAt(gx, gy, 0);
      } else if (toBody[k] <= nearest2) {
        // A pixel of the fringe lies nearer the contour than its cover tells.
        u = edgeAt(gx, gy, a > 0 ? 0.5 * (kSilhouette - a) / kSilhouette : fullReach + 1);
      }
      u.band = std::min(u.band, u.all);
    }
  if (!glyph) {
    bandOverShutPage(solid, edgeOf, fullLine);
    bridgeCusps(solid, holes, edgeOf, fullReach, fullLine);
    // A bridge may shut in the page of a gap between two parts whose ends reach towards each other.
    bandOverShutPage(solid, edgeOf, fullLine);
    bandWithinTheEdge(solid, edgeOf, fullLine);
    rimLightParts(c, pad, edgeOf, kRimShare * fullBand, px, w, h);
    closeSeams(c, pad, edgeOf, w, h);
  }

  std::vector<uint32_t> under(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Under& u = edgeOf[c.at(x + pad, y + pad)];
      if (u.all <= 0) continue;
      const double level[3] = {kInk.b, kInk.g, kInk.r};
      uint32_t e = static_cast<uint32_t>(std::lround(255 * u.all)) << 24;
      for (int i = 0; i < 3; ++i)
        e |= static_cast<uint32_t>(std::lround(255 * (kBandLight * u.band + level[i] * (u.all - u.band))))
             << (8 * i);
      under[static_cast<std::size_t>(y) * w + x] = e;
    }
  // The edge goes under the item: colours are premultiplied, so each channel adds the edge's own,
  // scaled by how much the item leaves uncovered.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t e = under[static_cast<std::size_t>(y) * w + x];
      if (!e) continue;
      uint32_t& p = px(x, y);
      const uint32_t left = 255 - (p >> 24);
      uint32_t q = 0;
      for (int i = 0; i < 4; ++i) {
        const uint32_t own = (p >> (8 * i)) & 0xff, below = (e >> (8 * i)) & 0xff;
        q |= std::min<uint32_t>(255, own + (below * left + 127) / 255) << (8 * i);
      }
      p = q;
    }
  cairo_surface_mark_dirty(s.get());
}

}  // namespace bake
