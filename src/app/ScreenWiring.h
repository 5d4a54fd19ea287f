#pragma once
// Joins the game layer to the application: the game's screens, board, cat,
// clip player, share texts and cross-promotion reach the registry, the root
// and the layout factories only through hooks, which this installs once at
// the root's service set-up.

class Coilrun;

void InstallScreenHooks(Coilrun& root);
