#include "stats/StatsManager.h"

#include <rapidjson/document.h>

#include "common/Globals.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "platform/InterfaceManager.h"

using namespace engine;

StatsManager* StatsManager::m_pInstance = nullptr;

namespace {

void resetStatsManager() { StatsManager::reset(); }
ENGINE_REGISTER_SERVICE_RESET(StatsManager, 500, resetStatsManager);

const char* const kStatsFile = "StatsData.json";
const char* const kPlayedFile = "WH_GD";

bool isJsonObject(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseStopWhenDoneFlag>(text.c_str(), text.size());
    return !doc.HasParseError() && doc.IsObject();
}

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

}  // namespace

StatsManager::StatsManager() {
    FileUtils* files = FileUtils::getInstance();
    const std::string dir = files->getWritablePath();
    m_strStatsJson = files->getStringFromFile(dir + kStatsFile);
    if (!files->isFileExist(dir + kPlayedFile)) {
        // A new installation or a cleared device: the Java side may still
        // hold the texts; it delivers them before fetchJsonData returns.
        me_StringWHJson.clear();
        bridge()->fetchJsonData();
        if (!me_StringWHJson.empty()) {
            m_strPlayedJson = me_StringWHJson;
        }
    } else {
        m_strPlayedJson = files->getStringFromFile(dir + kPlayedFile);
    }
}

StatsManager* StatsManager::getInstance() {
    if (m_pInstance == nullptr) {
        m_pInstance = new StatsManager();
    }
    return m_pInstance;
}

void StatsManager::reset() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

void StatsManager::LoadStatsJsonFile() {}

void StatsManager::reloadData() {
    if (me_StringStatsJson.empty()) {
        bridge()->fetchJsonData();
    }
    // Only a well-formed statistics text replaces what the store holds.
    if (isJsonObject(me_StringStatsJson)) {
        m_strStatsJson = me_StringStatsJson;
    }
    if (!me_StringWHJson.empty()) {
        m_strPlayedJson = me_StringWHJson;
    }
    saveFiles();
    bridge()->SendJsonData(m_strStatsJson, m_strPlayedJson);
}

void StatsManager::saveFiles() {
    FileUtils* files = FileUtils::getInstance();
    const std::string dir = files->getWritablePath();
    if (!m_strStatsJson.empty()) {
        files->writeStringToFile(m_strStatsJson, dir + kStatsFile);
    }
    if (!m_strPlayedJson.empty()) {
        files->writeStringToFile(m_strPlayedJson, dir + kPlayedFile);
    }
}
