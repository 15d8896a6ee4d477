// The start of a run: the defaults of a record that was never set up, and the
// first page.
#pragma once

// Fills a record that was never set up (`setupDone` stays 0).
void ApplyFirstRunDefaults();
// The first page, and a resumed game when the last run ended through the
// abort question.
void ChooseStartPage();
// Hands the engine the routines of the scripts and the shell it calls
// (engine/upper_layers.h). Once, before the main window opens.
void ConnectGameLayers();
