/*
 * Integer geometry on grid points: vector arithmetic, lengths and angles, and tests of how two
 * lines or segments lie. The line tests share one scheme: they take the directions B - A and D - C
 * and read parallel, overlapping or crossing from the cross product of the two. Those products are
 * formed in 64 bits, while the coordinate differences are plain int and must fit. Lengths, angles
 * and crossing points go through double and are cut towards zero at the end.
 */
#include "common/CPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// The constexpr constructor makes these constant-initialised, so static objects in other sources
// can use them during their own start-up.
const CPoint CPoint::ZERO(0, 0);
const CPoint CPoint::ONE(1, 1);
const CPoint CPoint::UNIT_X(1, 0);
const CPoint CPoint::UNIT_Y(0, 1);

namespace {

using i64 = std::int64_t;

// (b - a) x (c - a): > 0 when c lies to the left of a->b, 0 on the line.
i64 orientation(const CPoint& a, const CPoint& b, const CPoint& c) {
    // The products are widened, but each difference is taken in int first. For a (0,0), b (4,0), c
    // (2,3) the result is 4 * 3 - 0 * 2 = 12, so c lies to the left.
    return static_cast<i64>(b.x - a.x) * (c.y - a.y) - static_cast<i64>(b.y - a.y) * (c.x - a.x);
}

i64 crossOf(i64 ax, i64 ay, i64 bx, i64 by) { return ax * by - ay * bx; }

// Reduced to -1, 0 or 1, so two results can be multiplied without overflow.
int sign(i64 v) { return (v > 0) - (v < 0); }

// c on the segment a-b, given that the three are on one line.
bool withinBox(const CPoint& a, const CPoint& b, const CPoint& c) {
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

int truncated(double v) { return static_cast<int>(v); }

}  // namespace

void CPoint::set(const int* array) {
    if (array == nullptr) return;
    x = array[0];
    y = array[1];
}

void CPoint::add(const CPoint& a, const CPoint& b, CPoint* out) {
    // Both sums are computed before set() runs, so out may point at a or b.
    if (out != nullptr) out->set(a.x + b.x, a.y + b.y);
}

void CPoint::subtract(const CPoint& a, const CPoint& b, CPoint* out) {
    if (out != nullptr) out->set(a.x - b.x, a.y - b.y);
}

int CPoint::dot(const CPoint& a, const CPoint& b) { return a.x * b.x + a.y * b.y; }

int CPoint::cross(const CPoint& other) const { return x * other.y - y * other.x; }

int CPoint::angle(const CPoint& a, const CPoint& b) {
    const double crossValue = static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
    const double dotValue = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y;
    // The absolute value drops the turning direction, so the result runs from 0 to 3: a right
    // angle (1.57) gives 1, opposite directions (3.14) give 3.
    return truncated(std::atan2(std::fabs(crossValue), dotValue));
}

// Computed in int, so the sum must fit; coordinates within +-32767 always do.
int CPoint::lengthSquared() const { return x * x + y * y; }

int CPoint::length() const {
    return truncated(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

int CPoint::distanceSquared(const CPoint& other) const { return (*this - other).lengthSquared(); }

int CPoint::distance(const CPoint& other) const {
    // Subtracting in double keeps far-apart points from overflowing, which distanceSquared does
    // not do. (0,0) to (3,4) gives 5; (0,0) to (1,1) gives 1.
    const double dx = static_cast<double>(x) - other.x;
    const double dy = static_cast<double>(y) - other.y;
    return truncated(std::sqrt(dx * dx + dy * dy));
}

void CPoint::normalize() {
    const int n = length();
    // (0, 0) has no direction; it stays as it is.
    if (n == 0) return;
    const int factor = 1 / n;
    x *= factor;
    y *= factor;
}

CPoint CPoint::getNormalized() const {
    CPoint p(*this);
    p.normalize();
    return p;
}

void CPoint::rotate(const CPoint& pivot, int angleRadians) {
    const double c = std::cos(static_cast<double>(angleRadians));
    const double s = std::sin(static_cast<double>(angleRadians));
    // Both offsets are taken before x is overwritten, because the new y needs the old x as well.
    const double dx = static_cast<double>(x) - pivot.x;
    const double dy = static_cast<double>(y) - pivot.y;
    x = truncated(dx * c - dy * s + pivot.x);
    y = truncated(dx * s + dy * c + pivot.y);
}

CPoint CPoint::rotateByAngle(const CPoint& pivot, int angleRadians) const {
    const int c = truncated(std::cos(static_cast<double>(angleRadians)));
    const int s = truncated(std::sin(static_cast<double>(angleRadians)));
    const int dx = x - pivot.x;
    const int dy = y - pivot.y;
    return CPoint(pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c);
}

void CPoint::clamp(const CPoint& min, const CPoint& max) {
    // The lower bound is applied last, so it wins if min is greater than max.
    x = std::max(min.x, std::min(x, max.x));
    y = std::max(min.y, std::min(y, max.y));
}

void CPoint::clamp(const CPoint& p, const CPoint& min, const CPoint& max, CPoint* out) {
    if (out == nullptr) return;
    *out = p;
    out->clamp(min, max);
}

bool CPoint::fuzzyEquals(const CPoint& other, int variance) const {
    // A square test, not a round one: with variance 3, (3,3) matches (0,0) although it is farther
    // than 3 away. A negative variance matches nothing.
    return std::abs(x - other.x) <= variance && std::abs(y - other.y) <= variance;
}

float CPoint::getAngle(const CPoint& other) const {
    const CPoint a = getNormalized();
    const CPoint b = other.getNormalized();
    // The sign comes from the cross product: from (1,0) to (0,1) is +pi/2, and the other way round
    // is -pi/2.
    const float value = std::atan2(static_cast<float>(a.cross(b)), static_cast<float>(a.dot(b)));
    return std::fabs(value) < 1.1920929e-7f ? 0.f : value;
}

bool CPoint::isLineIntersect(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D, int* S,
                             int* T) {
    if (A == B || C == D) return false;
    const i64 rx = B.x - A.x, ry = B.y - A.y;
    const i64 qx = D.x - C.x, qy = D.y - C.y;
    const i64 denom = crossOf(rx, ry, qx, qy);
    if (denom == 0) return false;
    const i64 ax = C.x - A.x, ay = C.y - A.y;
    // Integer division cuts the parameter: for A (0,0), B (4,0), C (2,-1), D (2,1) both are 4 / 8
    // and arrive as 0. On a false return S and T are left untouched.
    if (S != nullptr) *S = static_cast<int>(crossOf(ax, ay, qx, qy) / denom);
    if (T != nullptr) *T = static_cast<int>(crossOf(ax, ay, rx, ry) / denom);
    return true;
}

bool CPoint::isLineParallel(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D) {
    if (A == B || C == D) return false;
    const i64 rx = B.x - A.x, ry = B.y - A.y;
    const i64 qx = D.x - C.x, qy = D.y - C.y;
    // With equal directions, one point of the second line settles whether the two lines are apart
    // or the same.
    return crossOf(rx, ry, qx, qy) == 0 && orientation(A, B, C) != 0;
}

bool CPoint::isLineOverlap(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D) {
    if (A == B || C == D) return false;
    const i64 rx = B.x - A.x, ry = B.y - A.y;
    const i64 qx = D.x - C.x, qy = D.y - C.y;
    return crossOf(rx, ry, qx, qy) == 0 && orientation(A, B, C) == 0;
}

bool CPoint::isSegmentOverlap(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D, CPoint* S,
                              CPoint* E) {
    if (!isLineOverlap(A, B, C, D)) return false;
    // On one line the points are ordered by one coordinate: x unless the
    // line is vertical.
    const bool useX = A.x != B.x;
    // The references below pick each segment's low and high end by this key, so the ends may be
    // given in either order.
    const auto key = [useX](const CPoint& p) { return useX ? p.x : p.y; };
    const CPoint& abLow = key(A) <= key(B) ? A : B;
    const CPoint& abHigh = key(A) <= key(B) ? B : A;
    const CPoint& cdLow = key(C) <= key(D) ? C : D;
    const CPoint& cdHigh = key(C) <= key(D) ? D : C;
    const CPoint& start = key(abLow) >= key(cdLow) ? abLow : cdLow;
    const CPoint& end = key(abHigh) <= key(cdHigh) ? abHigh : cdHigh;
    // Equal keys pass, so segments that share just one end point overlap, with S equal to E. For
    // (0,0)-(4,4) and (6,6)-(2,2) the stretch is (2,2) to (4,4).
    if (key(start) > key(end)) return false;
    if (S != nullptr) *S = start;
    if (E != nullptr) *E = end;
    return true;
}

bool CPoint::isSegmentIntersect(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D) {
    // Exact integer orientation tests: the truncated line parameters are too
    // coarse to tell whether a crossing lies within both segments.
    const int o1 = sign(orientation(A, B, C));
    const int o2 = sign(orientation(A, B, D));
    const int o3 = sign(orientation(C, D, A));
    const int o4 = sign(orientation(C, D, B));
    // A proper crossing: each segment has its ends strictly on opposite sides of the other's line.
    if (o1 * o2 < 0 && o3 * o4 < 0) return true;
    // A zero orientation means the point is on the line; the box test then tells whether it is on
    // the segment. These four checks cover touching ends, overlaps and segments that are a single
    // point.
    if (o1 == 0 && withinBox(A, B, C)) return true;
    if (o2 == 0 && withinBox(A, B, D)) return true;
    if (o3 == 0 && withinBox(C, D, A)) return true;
    if (o4 == 0 && withinBox(C, D, B)) return true;
    return false;
}

CPoint CPoint::getIntersectPoint(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D) {
    if (!isLineIntersect(A, B, C, D)) return ZERO;
    const i64 rx = B.x - A.x, ry = B.y - A.y;
    const i64 qx = D.x - C.x, qy = D.y - C.y;
    const double denom = static_cast<double>(crossOf(rx, ry, qx, qy));
    // Recomputed in double, since the S from isLineIntersect is already cut. In the example there,
    // s is 0.5 and the point is (2,0).
    const double s = static_cast<double>(crossOf(C.x - A.x, C.y - A.y, qx, qy)) / denom;
    // The crossing from the exact parameter; only the point is truncated.
    return CPoint(truncated(A.x + s * static_cast<double>(rx)), truncated(A.y + s * static_cast<double>(ry)));
}
