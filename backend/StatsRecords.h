#pragma once
// The analytics records: one small object per event, queued by the stats
// pipeline and turned into one text line when its queue is serialized.
// Every text field has been cut and cleaned by the entry point that built
// it, so a line holds a fixed number of commas and no "|".

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class StatsBase : public engine::Ref {
public:
    StatsBase();
    ~StatsBase() override = default;

    virtual bool init() { return true; }
    virtual std::string serialize() const = 0;

    // Whole seconds since the epoch when the record was created.
    std::int64_t time = 0;
};

class StatsCounter : public StatsBase {
public:
    static StatsCounter* create();
    // name,value,kingdom,phylum,class,family,genus,time,,,,clientVersion,sessionId
    std::string serialize() const override;

    std::string name;
    std::int32_t value = 0;
    std::string kingdom;
    std::string phylum;
    std::string klass;   // "class"
    std::string family;
    std::string genus;
    std::string clientVersion;
    std::string sessionId;
    std::string reserved1, reserved2, reserved3;
    std::string deviceId;  // kept, never serialized
};

class StatsEconomy : public StatsBase {
public:
    // name,value,kingdom,phylum,class,family1,genus,family2,,,,,clientVersion,sessionId
    std::string serialize() const override;

    std::string name;
    std::int64_t value = 0;
    std::string kingdom;
    std::string phylum;
    std::string klass;
    std::string family1;
    std::string genus;
    std::string family2;
    std::string reserved0;
    std::string clientVersion;
    std::string sessionId;
    std::string reserved1, reserved2, reserved3;
    std::string deviceId;  // kept, never serialized
};

class StatsTime : public StatsBase {
public:
    // name,value,kingdom,phylum,class,family,genus,time
    std::string serialize() const override;

    std::string name;
    std::int64_t value = 0;
    std::string kingdom;
    std::string phylum;
    std::string klass;
    std::string family;
    std::string genus;
};

class StatsUser : public StatsBase {
public:
    // name,value
    std::string serialize() const override;

    std::string name;
    std::string value;
};
