/*
 * Writes the shared display settings as three records by chaining fields onto the caller's writer,
 * so the order of calls is the file format.
 */
#include "ControlLines.h"

#include "Arithmetic.h"
#include "FixedWidth.h"
#include "PersonalFileLayout.h"

namespace core {

void writeControlLines(RecordWriter& out, const PersonalRecord& r) {
    const std::span<const qint16> window(r.MadoA);
    out.text(r.Junjo).number(r.OtasukeShu).text(personal_layout::kControlMarker).endLine();
    out.text(R10Joined(window.first(2))).number(r.Shutsudai).text(R10Joined(window.last(2))).endLine();
    // SeigyoA 3 and SeigyoB 2 are packed as 32; the two digits stay separable only while SeigyoB
    // is within 0..9.
    out.text(r.FontMei).number(10 * r.SeigyoA + r.SeigyoB).text(NumText(r.Hyojibyo)).endLine();
}

} // namespace core
