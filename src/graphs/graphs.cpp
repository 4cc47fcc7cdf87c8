#include "graphs/graphs.h"

namespace ruvaru2::graphs {

// TODO: the graph commands are being written; until then they do nothing.
void DrawGraphGrid(core::Canvas&) {}

void BuildFormulaGraph(engine::ExperimentState&, const core::Form1&, core::Canvas&,
                       core::Canvas&, core::Dialogs&) {}

void MarkExperimentalPoint(const core::Form1&, core::Canvas&, core::Dialogs&) {}

}  // namespace ruvaru2::graphs
