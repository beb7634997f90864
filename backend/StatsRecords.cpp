/*
 * Turns each record type into its comma-separated line by chaining fields through one small
 * builder, so the order of the add calls is the column order and has to match the layouts noted in
 * the header.
 */
#include "backend/StatsRecords.h"

#include "engine/base/Clock.h"

namespace {

// Joins with single commas; integers in plain decimal.
struct LineBuilder {
    std::string out;
    // A flag rather than a test for empty output, so that an empty first field still gets its
    // comma: "" followed by 5 gives ",5".
    bool first = true;
    LineBuilder() { out.reserve(160); }
    LineBuilder& add(const std::string& text) {
        if (!first) out += ',';
        first = false;
        out += text;
        return *this;
    }
    LineBuilder& add(long long value) { return add(std::to_string(value)); }
};

}  // namespace

StatsBase::StatsBase() : time(static_cast<std::int64_t>(engine::Clock::now())) {}

StatsCounter* StatsCounter::create() { return engine::createWithInit<StatsCounter>(); }

std::string StatsCounter::serialize() const {
    LineBuilder b;
    b.add(name).add(value).add(kingdom).add(phylum).add(klass).add(family).add(genus).add(time);
    b.add(reserved1).add(reserved2).add(reserved3).add(clientVersion).add(sessionId);
    // The explicit move is needed because a member of a local is not moved implicitly; without it
    // the text would be copied.
    return std::move(b.out);
}

std::string StatsEconomy::serialize() const {
    LineBuilder b;
    b.add(name).add(static_cast<long long>(value)).add(kingdom).add(phylum).add(klass).add(family1);
    b.add(genus).add(family2).add(reserved0).add(reserved1).add(reserved2).add(reserved3);
    b.add(clientVersion).add(sessionId);
    return std::move(b.out);
}

std::string StatsTime::serialize() const {
    LineBuilder b;
    b.add(name).add(static_cast<long long>(value)).add(kingdom).add(phylum).add(klass).add(family);
    b.add(genus).add(time);
    return std::move(b.out);
}

std::string StatsUser::serialize() const {
    LineBuilder b;
    b.add(name).add(value);
    return std::move(b.out);
}
