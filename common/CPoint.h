#pragma once
// A point of two 32-bit signed integers: the (column, row) index of a grid
// cell of the letter tiles. It also offers integer geometry; every float or
// double intermediate is truncated towards zero when it becomes a
// coordinate or a result.

class CPoint {
public:
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int xx, int yy) : x(xx), y(yy) {}

    static const CPoint ZERO;
    static const CPoint ONE;
    static const CPoint UNIT_X;
    static const CPoint UNIT_Y;

    void set(int xx, int yy) { x = xx; y = yy; }
    // From a two-int array; null is ignored.
    void set(const int* array);
    void setPoint(int xx, int yy) { set(xx, yy); }

    static void add(const CPoint& a, const CPoint& b, CPoint* out);
    static void subtract(const CPoint& a, const CPoint& b, CPoint* out);
    void add(const CPoint& other) { x += other.x; y += other.y; }
    void subtract(const CPoint& other) { x -= other.x; y -= other.y; }

    static int dot(const CPoint& a, const CPoint& b);
    int dot(const CPoint& other) const { return dot(*this, other); }
    // a.x * b.y - a.y * b.x.
    int cross(const CPoint& other) const;
    // atan2(|cross|, dot), truncated.
    static int angle(const CPoint& a, const CPoint& b);

    int lengthSquared() const;
    int length() const;
    int distanceSquared(const CPoint& other) const;
    int distance(const CPoint& other) const;
    static int distance(const CPoint& a, const CPoint& b) { return a.distance(b); }

    // Both coordinates times the integer part of 1 / (truncated length): a
    // point of length 1 stays, a longer one becomes (0, 0), (0, 0) stays.
    void normalize();
    CPoint getNormalized() const;

    // Rotation about `pivot` by `angle` radians.
    void rotate(const CPoint& pivot, int angle);
    // The same with the sine and cosine truncated to integers first.
    CPoint rotateByAngle(const CPoint& pivot, int angle) const;

    void clamp(const CPoint& min, const CPoint& max);
    static void clamp(const CPoint& p, const CPoint& min, const CPoint& max, CPoint* out);

    bool equals(const CPoint& other) const { return x == other.x && y == other.y; }
    bool fuzzyEquals(const CPoint& other, int variance) const;
    // The signed angle between the normalised points; 0 when its magnitude
    // is below 1.1920929e-7.
    float getAngle(const CPoint& other) const;

    // Lines A-B and C-D: false when a line is a single point or the lines are
    // parallel (or the same); otherwise S and T (when given) receive the
    // truncated parameters of the crossing: A + S (B - A) = C + T (D - C).
    static bool isLineIntersect(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D,
                                int* S = nullptr, int* T = nullptr);
    // Parallel and apart.
    static bool isLineParallel(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D);
    // On one line.
    static bool isLineOverlap(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D);
    // Segments A-B and C-D lie on one line and share a stretch; S and E
    // (when given) receive its ends.
    static bool isSegmentOverlap(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D,
                                 CPoint* S = nullptr, CPoint* E = nullptr);
    // Segments A-B and C-D touch or cross.
    static bool isSegmentIntersect(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D);
    // Where lines A-B and C-D cross (truncated); ZERO when they do not.
    static CPoint getIntersectPoint(const CPoint& A, const CPoint& B, const CPoint& C, const CPoint& D);

    CPoint operator+(const CPoint& o) const { return CPoint(x + o.x, y + o.y); }
    CPoint operator-(const CPoint& o) const { return CPoint(x - o.x, y - o.y); }
    CPoint operator-() const { return CPoint(-x, -y); }
    CPoint operator*(int s) const { return CPoint(x * s, y * s); }
    CPoint& operator+=(const CPoint& o) { x += o.x; y += o.y; return *this; }
    CPoint& operator-=(const CPoint& o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const CPoint& o) const { return equals(o); }
    bool operator!=(const CPoint& o) const { return !equals(o); }
    bool operator<(const CPoint& o) const { return x < o.x || (x == o.x && y < o.y); }
};
