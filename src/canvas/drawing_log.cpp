// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/drawing_log.h"

#include "canvas/glyph_cache.h"
#include "canvas/kept_image.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <thread>

#include <QFont>
#include <QImage>

namespace ruvaru2::canvas {

namespace {

enum class Kind : std::uint8_t { Line, Circle, Point, Points, Text };

// Marks "no index" for chains, followers and scales alike, so a real index must stay below it.
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// The rotation and multiplication make the result depend on order, so the same numbers in swapped
// places normally hash differently.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v * 0x9e3779b97f4a7c15ULL;
    h = (h << 29 | h >> 35) * 0xbf58476d1ce4e5b9ULL;
    return h;
}

struct Op {
    double a = 0, b = 0, c = 0, d = 0;
    // A text's or a run of points' place in its store.
    std::uint32_t at = 0, size = 0;
    std::uint32_t scale = 0;
    Kind kind = Kind::Line;
    core::Rgb colour;
    std::uint32_t chain = kNone;  // the next op of the same bucket
    std::uint32_t hash = 0;       // the low bits of its hash
};

// Distinct operations, each with when it was last drawn.
struct KeptOps {
    std::vector<Op> ops;
    std::vector<std::uint64_t> stamps;
    std::string texts;
    // The points of the runs, each run in one piece.
    std::vector<double> xs, ys;
    std::vector<std::array<double, 4>> scales;
    // What finds them: the first op of each bucket of hashes, chained
    // through the ops, and what followed each op when it was last drawn.
    // Flat arrays, not a node a op: the baker frees them at once.
    std::vector<std::uint32_t> buckets;
    std::vector<std::uint32_t> nexts;

    std::string_view Text(const Op& op) const { return {texts.data() + op.at, op.size}; }

    // Oldest first; stops early once `stop` is set.
    void Draw(core::Canvas& on, const std::atomic<bool>* stop = nullptr) const {
        std::vector<std::uint32_t> order(ops.size());
        for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = k;
        std::sort(order.begin(), order.end(),
                  [&](std::uint32_t x, std::uint32_t y) { return stamps[x] < stamps[y]; });
        std::uint32_t drawnScale = kNone;
        std::size_t drawn = 0;
        for (const std::uint32_t k : order) {
            if (stop && ++drawn % 1024 == 0 && stop->load(std::memory_order_relaxed)) return;
            const Op& op = ops[k];
            if (op.scale != drawnScale) {
                const auto& s = scales[op.scale];
                on.SetScale(s[0], s[1], s[2], s[3]);
                drawnScale = op.scale;
            }
            switch (op.kind) {
                case Kind::Line: on.DrawLine(op.a, op.b, op.c, op.d, op.colour); break;
                case Kind::Circle: on.DrawCircle(op.a, op.b, op.c, op.colour); break;
                case Kind::Point: on.SetPoint(op.a, op.b, op.colour); break;
                case Kind::Points:
                    on.SetPoints(xs.data() + op.at, ys.data() + op.at, op.size, op.colour);
                    break;
                case Kind::Text:
                    on.MoveTextTo(op.a, op.b);
                    on.PrintText(Text(op));
                    break;
            }
        }
    }
};

// Draws operations handed over onto the baked image on a thread of its own,
// so the window never waits for the hundreds of thousands a long run keeps.
// The image is the baker's alone from the handover until Wait.
class Baker {
public:
    ~Baker() { Stop(); }

    void Start(KeptOps kept, KeptImage& on) {
        Wait();
        busy_ = true;
        thread_ = std::thread([this, kept = std::move(kept), &on]() mutable {
            kept.Draw(on, &stop_);
            kept = KeptOps{};
            busy_ = false;
        });
    }
    // Still drawing, or freeing what it drew.
    bool Busy() const { return busy_; }
    void Wait() {
        if (thread_.joinable()) thread_.join();
    }
    // What is left undrawn is not needed.
    void Stop() {
        stop_ = true;
        Wait();
        stop_ = false;
    }

private:
    std::atomic<bool> stop_ = false, busy_ = false;
    std::thread thread_;
};

}  // namespace

struct DrawingLog::Impl {

    Impl(int w, int h, std::size_t b) : width(w), height(h), bound(std::max<std::size_t>(b, 1)) {
        kept.scales.push_back({0, 0, double(w), double(h)});
    }

    const int width, height;
    const std::size_t bound;
    KeptOps kept;
    std::vector<Op>& ops = kept.ops;
    std::vector<std::uint64_t>& stamps = kept.stamps;
    std::string& texts = kept.texts;
    std::vector<double>&xs = kept.xs, &ys = kept.ys;
    std::vector<std::array<double, 4>>& scales = kept.scales;
    std::vector<std::uint32_t>& buckets = kept.buckets;
    std::vector<std::uint32_t>& nexts = kept.nexts;
    std::uint32_t scale = 0;
    std::uint64_t clock = 0;
    std::uint32_t last = kNone, expected = kNone;
    // What was drawn before the last bound was reached, at the print ratio;
    // the baker's while it draws there.
    std::unique_ptr<KeptImage> baked;
    Baker baker;

    std::string_view Text(const Op& op) const { return kept.Text(op); }

    // Operations and points held: what the bound limits.
    std::size_t Weight() const { return ops.size() + xs.size(); }

    // Compares against the current scale, so the same coordinates under another scale are a
    // different operation. A NaN coordinate equals nothing, so such an operation is stored anew
    // each time.
    bool Same(const Op& op, Kind kind, double a, double b, double c, double d, core::Rgb colour,
              std::string_view text) const {
        return op.kind == kind && op.a == a && op.b == b && op.c == c && op.d == d &&
               op.colour == colour && op.scale == scale &&
               (kind != Kind::Text || Text(op) == text);
    }

    std::uint64_t Hash(Kind kind, double a, double b, double c, double d, core::Rgb colour,
                       std::string_view text) const {
        std::uint64_t h = Mix(std::uint64_t(kind) | std::uint64_t(scale) << 8 |
                                  std::uint64_t(colour.r) << 40 | std::uint64_t(colour.g) << 48 |
                                  std::uint64_t(colour.b) << 56,
                              0);
        // Adding 0.0 turns -0.0 into 0.0: Same holds the two equal, so they must hash alike.
        for (const double x : {a, b, c, d}) h = Mix(h, std::bit_cast<std::uint64_t>(x + 0.0));
        if (kind == Kind::Text) h = Mix(h, std::hash<std::string_view>()(text));
        // The finaliser of MurmurHash3: every input bit reaches every output bit.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }

    // The common case is the operation that followed this one the time
    // before: a run draws the same picture at every refresh, in the same
    // order.
    void Record(Kind kind, double a, double b, double c, double d, core::Rgb colour,
                std::string_view text = {}) {
        std::uint32_t at = expected;
        if (at == kNone || !Same(ops[at], kind, a, b, c, d, colour, text)) {
            const std::uint64_t h = Hash(kind, a, b, c, d, colour, text);
            at = Find(h, [&](const Op& op) { return Same(op, kind, a, b, c, d, colour, text); });
            if (at == kNone) {
                if (Weight() >= bound) Bake();
                Op op;
                op.a = a, op.b = b, op.c = c, op.d = d;
                op.kind = kind;
                op.colour = colour;
                if (kind == Kind::Text) {
                    op.at = std::uint32_t(texts.size());
                    op.size = std::uint32_t(text.size());
                    texts.append(text);
                }
                at = Add(op, h);
            }
        }
        Stamp(at);
    }

    // A run of points is one operation, compared whole. It is kept at its
    // latest place like any other, and a run that goes on from an earlier
    // one (the curve growing by a period) takes the earlier one's place:
    // every point of the earlier is drawn again later, so the picture is
    // the same.
    void RecordPoints(const double* x, const double* y, std::uint32_t n, core::Rgb colour) {
        std::uint32_t at = expected;
        if (at == kNone || Starts(ops[at], x, y, n, colour) != n) {
            const std::uint64_t h = Hash(Kind::Points, x[0], y[0], 0, 0, colour, {});
            // The run itself, else the longest that this one goes on from.
            std::uint32_t longest = 0;
            at = kNone;
            Find(h, [&](const Op& op) {
                const std::uint32_t size = Starts(op, x, y, n, colour);
                if (size > longest) longest = size, at = std::uint32_t(&op - ops.data());
                return size == n;
            });
            if (at != kNone && longest < n) at = GoOn(at, x, y, n);
            if (at == kNone) {
                if (Weight() + 1 + n > bound) Bake();
                if (1 + std::size_t(n) > bound) {
                    DrawNow(x, y, n, colour);
                    return;
                }
                Op op;
                op.kind = Kind::Points;
                op.colour = colour;
                op.at = std::uint32_t(xs.size());
                op.size = n;
                xs.insert(xs.end(), x, x + n);
                ys.insert(ys.end(), y, y + n);
                at = Add(op, h);
            }
        }
        Stamp(at);
    }

    // The size of op if it is a run of points that the n points begin with,
    // at the scale now, else 0. The points are compared as bits: -0 and 0,
    // or two NaNs alike, draw the same pixel either way.
    std::uint32_t Starts(const Op& op, const double* x, const double* y, std::uint32_t n,
                         core::Rgb colour) const {
        if (op.kind != Kind::Points || op.colour != colour || op.scale != scale || op.size > n)
            return 0;
        const std::size_t bytes = op.size * sizeof(double);
        return std::memcmp(xs.data() + op.at, x, bytes) == 0 &&
                       std::memcmp(ys.data() + op.at, y, bytes) == 0
                   ? op.size
                   : 0;
    }

    // Run `at`, which the n points begin with, made those n points; kNone
    // if the bound leaves no room for it.
    std::uint32_t GoOn(std::uint32_t at, const double* x, const double* y, std::uint32_t n) {
        Op& op = ops[at];
        const bool atEnd = op.at + op.size == xs.size();
        if (Weight() + (atEnd ? n - op.size : n) > bound) return kNone;
        if (!atEnd) {
            const std::size_t from = xs.size();
            xs.insert(xs.end(), x, x + op.size);
            ys.insert(ys.end(), y, y + op.size);
            op.at = std::uint32_t(from);
        }
        xs.insert(xs.end(), x + op.size, x + n);
        ys.insert(ys.end(), y + op.size, y + n);
        op.size = n;
        return at;
    }

    // A run too long to keep goes straight onto the baked image.
    void DrawNow(const double* x, const double* y, std::uint32_t n, core::Rgb colour) {
        baker.Wait();
        if (!baked) baked = std::make_unique<KeptImage>(width, height, kPrintRatio);
        const auto& s = scales[scale];
        baked->SetScale(s[0], s[1], s[2], s[3]);
        baked->SetPoints(x, y, n, colour);
        last = expected = kNone;
    }

    // The first op of hash h for which `same` holds, or kNone.
    template <typename Same>
    std::uint32_t Find(std::uint64_t h, Same same) const {
        if (buckets.empty()) return kNone;
        std::uint32_t at = buckets[h & (buckets.size() - 1)];
        while (at != kNone && !same(ops[at])) at = ops[at].chain;
        return at;
    }

    // At least `size` buckets, a power of two, the ops chained again.
    void Rechain(std::size_t size) {
        std::size_t n = std::max<std::size_t>(buckets.size(), 1024);
        while (n < size) n *= 2;
        buckets.assign(n, kNone);
        for (std::uint32_t k = 0; k < ops.size(); ++k) {
            std::uint32_t& first = buckets[ops[k].hash & (n - 1)];
            ops[k].chain = first;
            first = k;
        }
    }

    std::uint32_t Add(Op op, std::uint64_t h) {
        const auto at = std::uint32_t(ops.size());
        // A log that grows this far is likely to fill: room for all of it
        // now, while moving what it holds is quick, not a copy of hundreds
        // of thousands later, in the middle of a run; but not before the
        // baker has freed the last store, which was as large.
        if (at >= bound / 16 && ops.capacity() < bound && !baker.Busy()) {
            ops.reserve(bound);
            stamps.reserve(bound);
            nexts.reserve(bound);
            Rechain(bound);
        }
        if (at >= buckets.size()) Rechain(std::size_t(at) + 1);
        op.scale = scale;
        op.hash = std::uint32_t(h);
        std::uint32_t& first = buckets[h & (buckets.size() - 1)];
        op.chain = first;
        first = at;
        ops.push_back(op);
        stamps.push_back(0);
        nexts.push_back(kNone);
        return at;
    }

    void Stamp(std::uint32_t at) {
        stamps[at] = ++clock;
        if (last != kNone && last != at) nexts[last] = at;
        last = at;
        expected = nexts[at];
    }

    // Hands the kept operations to the baker, which draws them onto the
    // baked image, and forgets them here; the picture they make is unchanged.
    void Bake() {
        baker.Wait();
        if (!baked) {
            // The font is set up here, where the application is.
            GlyphCache::TextFont();
            baked = std::make_unique<KeptImage>(width, height, kPrintRatio);
        }
        // Freeing that many operations takes long too: the baker does it.
        KeptOps handed = std::move(kept);
        kept = KeptOps{};
        scales = handed.scales;
        baker.Start(std::move(handed), *baked);
        Drop();
    }

    // The same, drawn here and now.
    void BakeNow() {
        baker.Wait();
        if (!baked) baked = std::make_unique<KeptImage>(width, height, kPrintRatio);
        kept.Draw(*baked);
        Drop();
    }

    void Drop() {
        ops.clear();
        stamps.clear();
        nexts.clear();
        texts.clear();
        xs.clear();
        ys.clear();
        buckets.clear();
        last = expected = kNone;
    }

    void Forget() {
        baker.Stop();
        Drop();
        baked.reset();
    }
};

DrawingLog::DrawingLog(core::Canvas& picture, int width, int height, std::size_t bound)
    : ForwardingCanvas(picture), impl_(std::make_unique<Impl>(width, height, bound)) {}

// Defined here, where Impl is complete, as its owning pointer needs in order to delete it.
DrawingLog::~DrawingLog() = default;

void DrawingLog::SetScale(double left, double top, double right, double bottom) {
    target().SetScale(left, top, right, bottom);
    Impl& d = *impl_;
    const std::array<double, 4> s{left, top, right, bottom};
    if (d.scales[d.scale] == s) return;
    const auto known = std::find(d.scales.begin(), d.scales.end(), s);
    d.scale = std::uint32_t(known - d.scales.begin());
    if (known == d.scales.end()) d.scales.push_back(s);
}

void DrawingLog::DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) {
    target().DrawLine(x1, y1, x2, y2, colour);
    ++changes_;
    impl_->Record(Kind::Line, x1, y1, x2, y2, colour);
}

void DrawingLog::DrawCircle(double x, double y, double radius, core::Rgb colour) {
    target().DrawCircle(x, y, radius, colour);
    ++changes_;
    impl_->Record(Kind::Circle, x, y, radius, 0, colour);
}

void DrawingLog::SetPoint(double x, double y, core::Rgb colour) {
    target().SetPoint(x, y, colour);
    ++changes_;
    impl_->Record(Kind::Point, x, y, 0, 0, colour);
}

void DrawingLog::SetPoints(const double* x, const double* y, std::size_t count,
                           core::Rgb colour) {
    target().SetPoints(x, y, count, colour);
    ++changes_;
    // Runs past the store's index are kept in pieces.
    constexpr std::size_t kPiece = std::numeric_limits<std::uint32_t>::max() / 2;
    for (std::size_t k = 0; k < count; k += kPiece)
        impl_->RecordPoints(x + k, y + k, std::uint32_t(std::min(count - k, kPiece)), colour);
}

void DrawingLog::PrintText(std::string_view text) {
    const double x = target().CurrentX();
    const double y = target().CurrentY();
    target().PrintText(text);
    ++changes_;
    impl_->Record(Kind::Text, x, y, 0, 0, {}, text);
}

void DrawingLog::Clear() {
    target().Clear();
    ++changes_;
    impl_->Forget();
}

QImage DrawingLog::Redrawn() {
    Impl& d = *impl_;
    d.BakeNow();
    return d.baked->image().copy();
}

std::size_t DrawingLog::Kept() const { return impl_->Weight(); }

bool DrawingLog::Replay(core::Canvas& on) const {
    const Impl& d = *impl_;
    if (d.baked) return false;
    d.kept.Draw(on);
    const auto& s = d.scales[d.scale];
    on.SetScale(s[0], s[1], s[2], s[3]);
    on.MoveTextTo(target().CurrentX(), target().CurrentY());
    return true;
}

}  // namespace ruvaru2::canvas
