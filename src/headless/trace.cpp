// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/trace.h"

#include <ostream>
#include <string>

#include "core/echo.h"
#include "headless/json_text.h"

namespace ruvaru2::headless {

// The names match those the script uses, and they also appear in the JSON records.
std::string_view FormName(core::FormId form) {
    switch (form) {
        case core::FormId::Form1: return "Form1";
        case core::FormId::Form2: return "Form2";
        case core::FormId::Form3: return "Form3";
    }
    return "";
}

namespace {

// Starts a record with its "op" key, so that each kind of record can be told apart by its first
// field.
JsonObject Op(std::string_view op) {
    JsonObject r;
    r.Str("op", op);
    return r;
}

std::string RgbJson(core::Rgb c) {
    std::string s;
    for (const int channel : {c.r, c.g, c.b}) {
        // An empty string marks the first channel, so it gets the bracket and the others a comma:
        // 255, 0, 10 becomes [255,0,10].
        s += s.empty() ? '[' : ',';
        AppendJsonInteger(s, channel);
    }
    return s + ']';
}

// An empty array gives [], because the brackets are added outside the loop.
std::string ArrayJson(const core::PeriodArray& a) {
    std::string s = "[";
    bool first = true;
    for (double x : a.values()) {
        if (!first) s += ',';
        first = false;
        AppendJsonNumber(s, x);
    }
    s += ']';
    return s;
}

// The canvas's CR LF pairs as the output's line breaks.
std::string AsLines(std::string_view text) {
    // Only a CR directly followed by LF is replaced; a CR or LF on its own is copied. "a\r\nb\rc"
    // becomes "a\nb\rc".
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            s += '\n';
            ++i;
        } else {
            s += text[i];
        }
    }
    return s;
}

}  // namespace

// The stream is kept by reference and must outlive the trace. In text mode only messages,
// questions and the prints of picMain are written; the other operations return at once.
Trace::Trace(std::ostream& out, bool textMode) : out_(out), textMode_(textMode) {}

// One record to a line. Nothing is flushed here: RunScript calls Flush after each script line and
// before it writes to err, so drawing many lines does not cost a flush each.
void Trace::Write(const std::string& line) {
    out_ << line << '\n';
}

void Trace::Flush() { out_.flush(); }

void Trace::Message(std::string_view title, std::string_view text) {
    if (textMode_) {
        out_ << '[' << core::Visible(title) << "] " << core::Visible(text) << '\n';
        return;
    }
    Write(Op("message").Str("title", title).Str("text", text).Text());
}

// Writes the question together with the answer it was given, so the caller must already know the
// answer.
void Trace::Ask(std::string_view title, std::string_view text, bool yes) {
    if (textMode_) {
        out_ << '[' << core::Visible(title) << "] " << core::Visible(text) << (yes ? " -> yes" : " -> no") << '\n';
        return;
    }
    Write(Op("ask").Str("title", title).Str("text", text).Str("answer", yes ? "yes" : "no").Text());
}

void Trace::Print(std::string_view canvas, double x, double y, std::string_view text) {
    if (textMode_) {
        // Every print ends its line, as on the canvas; one that ends in its
        // own line break needs no second one.
        if (canvas != "picMain") return;
        // The line breaks are converted before Visible sees the text. The test below looks at the
        // original text, which still has its CR LF: "T=1" gets a line break added, "T=1\r\n" does
        // not.
        out_ << core::Visible(AsLines(text));
        if (!text.ends_with("\r\n")) out_ << '\n';
        return;
    }
    Write(Op("print").Str("canvas", canvas).Num("x", x).Num("y", y).Str("text", text).Text());
}

void Trace::Clear(std::string_view canvas) {
    if (textMode_) return;
    Write(Op("clear").Str("canvas", canvas).Text());
}

void Trace::Scale(std::string_view canvas, double left, double top, double right, double bottom) {
    if (textMode_) return;
    Write(Op("scale")
              .Str("canvas", canvas)
              .Num("left", left)
              .Num("top", top)
              .Num("right", right)
              .Num("bottom", bottom)
              .Text());
}

// The colour is already JSON, so it goes in with Raw; Str would make it a quoted string. Circle
// and Point do the same.
void Trace::Line(std::string_view canvas, double x1, double y1, double x2, double y2,
                 core::Rgb rgb) {
    if (textMode_) return;
    Write(Op("line")
              .Str("canvas", canvas)
              .Num("x1", x1)
              .Num("y1", y1)
              .Num("x2", x2)
              .Num("y2", y2)
              .Raw("rgb", RgbJson(rgb))
              .Text());
}

void Trace::Circle(std::string_view canvas, double x, double y, double radius, core::Rgb rgb) {
    if (textMode_) return;
    Write(Op("circle")
              .Str("canvas", canvas)
              .Num("x", x)
              .Num("y", y)
              .Num("radius", radius)
              .Raw("rgb", RgbJson(rgb))
              .Text());
}

void Trace::Point(std::string_view canvas, double x, double y, core::Rgb rgb) {
    if (textMode_) return;
    Write(Op("point").Str("canvas", canvas).Num("x", x).Num("y", y).Raw("rgb", RgbJson(rgb)).Text());
}

void Trace::Saved(std::string_view canvas, std::string_view file) {
    if (textMode_) return;
    JsonObject r = Op("saved");
    // "file" is written in either case; a name that is not UTF-8 also gets its bytes in hex, from
    // which the exact name can be recovered.
    r.Str("canvas", canvas).Str("file", file);
    // JSON text cannot hold a name that is not UTF-8; its bytes can.
    if (!IsUtf8(file)) r.Str("file_hex", HexBytes(file));
    Write(r.Text());
}

void Trace::Window(core::FormId form, bool open) {
    if (textMode_) return;
    Write(Op("window").Str("form", FormName(form)).Bool("open", open).Text());
}

// Writes the whole experiment state as one record. The keys are the field names, so renaming one
// changes the output for whoever reads it. Num and Int follow the kind of each value.
void Trace::State(const engine::ExperimentState& s) {
    if (textMode_) return;
    JsonObject r = Op("state");
    r.Num("X1", s.X1).Num("Y1", s.Y1).Num("X2", s.X2).Num("Y2", s.Y2);
    r.Num("VX1", s.VX1).Num("VY1", s.VY1).Num("VX2", s.VX2).Num("VY2", s.VY2);
    r.Num("V1", s.V1).Num("V2", s.V2).Num("Vrel", s.Vrel).Num("G", s.G);
    r.Num("VXsys", s.VXsys).Num("VYsys", s.VYsys).Num("Vs", s.Vs).Num("v0", s.v0);
    r.Num("T00", s.T00).Num("deg", s.deg);
    r.Num("Unit", s.Unit).Num("ML", s.ML).Num("Step", s.Step).Int("NC0", s.NC0);
    r.Num("Nv0", s.Nv0).Num("RoundF", s.RoundF).Num("T", s.T).Num("Tb", s.Tb);
    r.Int("PeriodNo", s.PeriodNo).Int("StepCount", s.StepCount).Int("StopFlag", s.StopFlag);
    r.Int("Arrived", s.Arrived);
    r.Num("Rdist", s.Rdist).Num("Rs", s.Rs).Num("RsDrawn", s.RsDrawn).Num("PeriodDx", s.PeriodDx);
    r.Int("sx1", s.sx1).Int("sx2", s.sx2).Int("sy2", s.sy2);
    r.Num("R", s.R).Num("Alfa", s.Alfa);
    // The table pairs each key with a pointer into s, which saves a copy of every array; the
    // pointers are used only within this call. A new array needs one entry here.
    const std::pair<std::string_view, const core::PeriodArray*> arrays[] = {
        {"Tn1", &s.Tn1}, {"Tn2", &s.Tn2}, {"Xn1", &s.Xn1}, {"Yn1", &s.Yn1},   {"Xn2", &s.Xn2},
        {"Yn2", &s.Yn2}, {"Tk1", &s.Tk1}, {"Xk1", &s.Xk1}, {"Yk1", &s.Yk1},   {"Xk2", &s.Xk2},
        {"Yk2", &s.Yk2}, {"Qray", &s.Qray}, {"Qn1", &s.Qn1}, {"Qn2", &s.Qn2}, {"Qrel", &s.Qrel},
        {"dT", &s.dT},   {"v1n", &s.v1n}, {"v1k", &s.v1k}, {"v1", &s.v1},
    };
    for (const auto& [name, array] : arrays) r.Raw(name, ArrayJson(*array));
    Write(r.Text());
}

// Sorts the controls of one window into four groups by kind. All four keys are written even when a
// group has no controls.
void Trace::Fields(core::FormId form, const std::vector<core::Control>& controls) {
    if (textMode_) return;
    JsonObject texts, checks, options, labels;
    for (const core::Control& c : controls) {
        // The first kind that matches decides the group, and a control with none of the four, such
        // as a plain button, is left out.
        if (c.text) texts.Str(c.name, c.text->text);
        else if (c.check) checks.Int(c.name, c.check->value);
        else if (c.option) options.Bool(c.name, c.option->value);
        else if (c.label) labels.Str(c.name, c.label->caption);
    }
    Write(Op("fields")
              .Str("form", FormName(form))
              .Raw("texts", texts.Text())
              .Raw("checks", checks.Text())
              .Raw("options", options.Text())
              .Raw("labels", labels.Text())
              .Text());
}

// Gives the configured maximum that RunScript passes, not a count of pumps.
void Trace::Limit(std::int64_t steps) {
    if (textMode_) return;
    Write(Op("limit").Int("steps", steps).Text());
}

}  // namespace ruvaru2::headless
