// The kept curve: a key (or the chart's menu) keeps the live curve as a reference, drawn grey and
// dashed behind it and named "kept: P0=…, P2=…" in the tooltip, the tables, the print header,
// the plot's key and the chart's description; the same key again forgets it. It is a second
// series of the chart, added the first time a curve is kept, which the buttons never touch, so it
// stays through presses, zoom and pan. Nothing of it is stored.
#pragma once

class TForm1;
class TFastLineSeries;

// Adds actionKeep (Ctrl+K) to the form.
void addKeepAction(TForm1 &form);

// The kept curve's series, or null while nothing has ever been kept.
TFastLineSeries *keptSeries(const TForm1 &form);
