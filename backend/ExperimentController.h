#pragma once
// The table of experiment variants (a name and a small integer each), filled
// afresh at every launch, and the hint-claim experiment.

#include <map>
#include <string>

#include "backend/BackendTypes.h"
#include "backend/IController.h"
#include "engine/base/Singleton.h"

class ExperimentController : public IController,
                             public engine::Singleton<ExperimentController, engine::resetOrder::kReporting> {
public:
    static ExperimentController* sharedController() { return getInstance(); }
    // Destroys the instance; the next sharedController() starts empty.
    static void reset() { destroyInstance(); }

    void initListeners(engine::Ref*) override {}
    void removeListeners() override {}
    void registerListener(engine::Ref*, const char*) override {}
    void deregisterListener(const char*) override {}

    // 0 for a name not in the table (the table is not changed).
    int getVariantForExperiment(const std::string& name) const;
    bool isInExperiment(const std::string& name) const;
    bool isInExperimentVariant(const std::string& name, int variant) const;
    void addExperiment(const std::string& name, int variant);
    // Whether the library reads an experiment of that name.
    static bool isKnownExperiment(const std::string& name);
    bool isInitialized() const { return initialized; }
    void initialize() { initialized = true; }
    void storeLocalExperiments() {}
    bool hasExperiment(const std::string& name) const { return experiments.count(name) != 0; }
    const std::map<std::string, int>& getExperiments() const { return experiments; }

protected:
    friend Singleton;
    ExperimentController();

private:
    bool initialized = false;
    std::map<std::string, int> experiments;
};

class HintExperimentController
    : public engine::Singleton<HintExperimentController, engine::resetOrder::kReporting> {
public:
    static HintExperimentController* sharedController() { return getInstance(); }

    // Sets me_eBonusHints to 1 and keeps the variant.
    void initialise(HintExperiment variant);
    int getHintExperimentVariant() const { return variant; }
    double getDifferenceBetweenCurrenAndStarttime();
    bool getHintClaimStatus();
    bool isLocalNotificationRequaired() const;
    void registerLocalNotification();
    void cancelLocalNotification();

private:
    friend Singleton;
    HintExperimentController() = default;
    HintExperiment variant = 0;
};
