#pragma once
// The table of experiment variants (a name and a small integer each), filled
// afresh at every launch, and the hint-claim experiment.

#include <map>
#include <string>

#include "backend/BackendTypes.h"
#include "backend/IController.h"

class ExperimentController : public IController {
public:
    static ExperimentController* sharedController();
    // Destroys the instance; the next sharedController() starts empty.
    static void reset();

    void initListeners(engine::Ref*) override {}
    void removeListeners() override {}
    void registerListener(engine::Ref*, const char*) override {}
    void deregisterListener(const char*) override {}

    // 0 for a name not in the table (the table is not changed).
    int getVariantForExperiment(const std::string& name) const;
    bool isInExperiment(const std::string& name) const;
    bool isInExperimentVariant(const std::string& name, int variant) const;
    void addExperiment(const std::string& name, int variant);
    bool isInitialized() const { return initialized; }
    void initialize() { initialized = true; }
    void storeLocalExperiments() {}
    bool hasExperiment(const std::string& name) const { return experiments.count(name) != 0; }
    const std::map<std::string, int>& getExperiments() const { return experiments; }

protected:
    ExperimentController();

private:
    bool initialized = false;
    std::map<std::string, int> experiments;
};

class HintExperimentController {
public:
    static HintExperimentController* sharedController();
    static void destroyInstance();

    // Sets me_eBonusHints to 1; the variant is not stored.
    void initialise(HintExperiment variant);
    int getHintExperimentVariant() const { return variant; }
    double getDifferenceBetweenCurrenAndStarttime();
    bool getHintClaimStatus();
    bool isLocalNotificationRequaired() const;
    void registerLocalNotification();
    void cancelLocalNotification();

private:
    HintExperimentController() = default;
    HintExperiment variant = 0;
};
