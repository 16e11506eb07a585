#pragma once

class QTemporaryDir;
class QWidget;

// The main window's layout and content built from stock Qt widgets (group boxes, tool
// buttons for the toggles, push buttons, a tree for the directories, lists, edits, combo
// boxes, labels, frames for the colour cells): what the benchmarks measure Quillet against.

// Fills dir with a few pictures and subdirectories and makes it the current directory, so
// that Quillet's file panel and the stock window show the same.
void enterSampleDirectory(const QTemporaryDir &dir);

// Builds the stock window into window, showing the current directory as Quillet does.
void buildStockWindow(QWidget &window);
