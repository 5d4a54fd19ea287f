#include "game/board/SMath.h"

#include <cmath>

double SMath::edgeToWidth(double edge) { return edge + edge * std::cos(60 * degree) * 2; }
double SMath::edgeToHeigth(double edge) { return edge * std::cos(30 * degree) * 2; }
double SMath::widthToEdge(double width) { return width / 2; }
double SMath::heightToEdge(double height) { return height / (2 * std::cos(30 * degree)); }

double SMath::Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

int SMath::Sign(double aNumber) { return aNumber > 0 ? 1 : aNumber < 0 ? -1 : 0; }

bool SMath::cmpVar(double a, double b) { return std::fabs(a - b) < 0.1; }
