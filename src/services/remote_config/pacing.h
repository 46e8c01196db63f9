#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/log/log.h"
#include "engine/store/record.h"

/// Base of a record that comes from the service as JSON. T has `Default()` and `NoConfig()`.
template <class T>
struct RemoteRecord {
    /// No text means no configuration; one that can't be read is logged and gives the default.
    static T Create(std::string_view jsonRemoteFromServer) {
        if (jsonRemoteFromServer.empty()) return T::NoConfig();
        try {
            return engine::FromJson<T>(jsonRemoteFromServer);
        } catch (const engine::RecordError&) {
            engine::log::Error("JSON WRONG FORMAT");
            return T::Default();
        }
    }
};

/// The levels that one pacing detail holds for, both ends included.
struct LevelRange {
    static constexpr int UNBOUNDED = std::numeric_limits<int>::max();

    int levelStart = 0;
    int levelEnd = 0;

    int LevelStart() const { return levelStart; }
    int LevelEnd() const { return levelEnd; }

    void Describe(engine::RecordFields& fields) {
        fields.Add("levelStart", levelStart);
        fields.Add("levelEnd", levelEnd);
    }
};

struct CRemoteTimeDelayShowInter_Detail : RemoteRecord<CRemoteTimeDelayShowInter_Detail>,
                                          LevelRange {
    int time = 0;  ///< Seconds between interstitials.

    static CRemoteTimeDelayShowInter_Detail Default() { return {{}, {3, UNBOUNDED}, 180}; }
    static CRemoteTimeDelayShowInter_Detail NoConfig() { return {{}, {0, 0}, UNBOUNDED}; }

    void Describe(engine::RecordFields& fields) {
        fields.Add("time", time);
        LevelRange::Describe(fields);
    }
};

struct CRemoteSpaceLevelShowInter_Detail : RemoteRecord<CRemoteSpaceLevelShowInter_Detail>,
                                           LevelRange {
    int space = 0;  ///< Levels between interstitials.

    static CRemoteSpaceLevelShowInter_Detail Default() { return {{}, {0, UNBOUNDED}, 2}; }
    static CRemoteSpaceLevelShowInter_Detail NoConfig() { return {{}, {0, 0}, UNBOUNDED}; }

    void Describe(engine::RecordFields& fields) {
        fields.Add("space", space);
        LevelRange::Describe(fields);
    }
};

/// How far apart interstitials are, for each range of levels.
template <class Detail>
struct Pacing : RemoteRecord<Pacing<Detail>> {
    std::vector<Detail> _data;

    static Pacing Default() { return {{}, {Detail::Default()}}; }
    static Pacing NoConfig() { return {}; }

    /// The first detail whose range holds the level. A level that none holds is logged.
    Detail CurrentSet_IfHaveConfiged(int currentLevelUI) const {
        if (_data.empty()) return Detail::NoConfig();
        for (const Detail& detail : _data) {
            if (detail.levelStart <= currentLevelUI && currentLevelUI <= detail.levelEnd) {
                return detail;
            }
        }
        engine::log::Error("NOT CONFIG THIS YET");
        return Detail::Default();
    }

    void Describe(engine::RecordFields& fields) { fields.Add("_data", _data); }
};

using CRemoteTimeDelayShowInter = Pacing<CRemoteTimeDelayShowInter_Detail>;
using CRemoteSpaceLevelShowInter = Pacing<CRemoteSpaceLevelShowInter_Detail>;
