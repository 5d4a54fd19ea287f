#pragma once
// Vector drawing of a Shape or Sprite, kept as a list of commands that a
// renderer replays (render/GraphicsPainter). Fills gather every path drawn
// between beginFill and endFill (or the next beginFill) and fill them
// even-odd, so a ring is two circles in one fill; lines are stroked with the
// line style current when drawn, consecutive segments joined.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"

namespace rt {

enum class CapsStyle { None, Round, Square };
enum class JointStyle { Round, Bevel, Miter };
enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };

// A gradient in its own space, where a linear gradient runs from x = -819.2
// to 819.2 and a radial one has that radius; `matrix` maps it into the shape
// (Graphics::gradientBox makes one for a box).
struct GradientFill {
    GradientType type = GradientType::Linear;
    std::vector<uint32_t> colors; // 0xRRGGBB
    std::vector<double> alphas;
    std::vector<int> ratios; // 0..255 along the gradient
    Matrix matrix;
    SpreadMethod spread = SpreadMethod::Pad;
    double focalPointRatio = 0; // radial only: -1..1 along the x axis
};

struct GraphicsCommand {
    enum class Op {
        BeginFill,
        BeginGradientFill,
        EndFill,
        LineStyle,
        MoveTo,
        LineTo,
        CurveTo,
        CubicCurveTo,
        DrawRect,
        DrawRoundRect,
        DrawCircle,
        DrawEllipse
    };
    Op op;
    double v[6] = {0, 0, 0, 0, 0, 0};
    uint32_t color = 0; // 0xRRGGBB
    double alpha = 1;
    std::shared_ptr<const GradientFill> gradient{};
};

class Graphics {
public:
    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    void beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                           std::vector<int> ratios, const Matrix& matrix = {}, SpreadMethod spread = SpreadMethod::Pad,
                           double focalPointRatio = 0);
    void endFill();
    // A thickness of 0 or less turns lines off. The miter limit is the
    // longest miter as a multiple of the thickness.
    void lineStyle(double thickness = 0, uint32_t color = 0, double alpha = 1, CapsStyle caps = CapsStyle::Round,
                   JointStyle joints = JointStyle::Round, double miterLimit = 3);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point.
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double w, double h);
    // Corners rounded by an ellipse of ellipseWidth by ellipseHeight (which,
    // when below 0, is taken equal to ellipseWidth).
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double w, double h);

    // The matrix that spreads a gradient over a box of w by h at (tx, ty),
    // turned by `rotation` radians.
    static Matrix gradientBox(double w, double h, double rotation = 0, double tx = 0, double ty = 0);

    const std::vector<GraphicsCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }
    // What was drawn, strokes included, in the owner's coordinates.
    Rectangle bounds() const;

    // Called after every change (the owner marks its content dirty).
    void onChange(std::function<void()> fn) { onChange_ = std::move(fn); }

protected:
    void add(GraphicsCommand c);

private:
    std::vector<GraphicsCommand> commands_;
    std::function<void()> onChange_;
};

} // namespace rt
