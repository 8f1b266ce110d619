// RCS: the yaw-pitch-roll rotation, the local-to-global transform and the text record.
#include "drafting/RCS.h"

#include "core/TextStream.h"

#include <cmath>
#include <istream>
#include <ostream>

RCS::RCS() {
    rotation.Resize(4, 4);
}

void RCS::Set(const Pt& o, double roll, double pitch, double yaw) {
    origin = o;
    angle1 = roll;
    angle2 = pitch;
    angle3 = yaw;
    Update();
}

void RCS::Update() {
    const double s1 = std::sin(angle1), c1 = std::cos(angle1);
    const double s2 = std::sin(angle2), c2 = std::cos(angle2);
    const double s3 = std::sin(angle3), c3 = std::cos(angle3);
    rotation.Resize(4, 4);
    const double rows[4][4] = {
        {c2 * c3, c2 * s3, -s2, 0},
        {s1 * s2 * c3 - c1 * s3, s1 * s2 * s3 + c1 * c3, s1 * c2, 0},
        {c1 * s2 * c3 + s1 * s3, c1 * s2 * s3 - s1 * c3, c1 * c2, 0},
        {0, 0, 0, 1},
    };
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            rotation[i][j] = rows[i][j];
    transform = rotation.Transpose();
    transform[0][3] = origin.x;
    transform[1][3] = origin.y;
    transform[2][3] = origin.z;
    transform[3][3] = 1;
}

Pt RCS::ToGlobal(const Pt& local) {
    Update();
    const double v[4] = {local.x, local.y, local.z, 1};
    double g[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            g[i] += transform[i][j] * v[j];
    return Pt(g[0], g[1], g[2]);
}

void RCS::Write(std::wostream& out) const {
    out << (name.empty() ? std::wstring(L"null") : name) << L"  ";
    origin.Write(out);
    out << angle1 << L"  " << angle2 << L"  " << angle3 << L"\r\n";
}

void RCS::Read(std::wistream& in) {
    in >> name;
    if (name == L"null")
        name.clear();
    origin.Read(in);
    for (double* value : {&angle1, &angle2, &angle3})
        ReadFileReal(in, *value);
    Update();
}
