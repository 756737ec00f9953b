#pragma once
// Fills a sector world from a parsed sector file: the settings, then every "*_Object" element in a fixed kind
// order through the world's factories, then the sky, ambient and fallback light. Each element is removed from
// the document once read, so repeated elements are read in document order and none twice. An element whose
// definition is not in the library makes nothing; it is logged once per file and identifier. Elements of the
// objects made are kept until finishSectorLoad(), which lets the objects read the keys that name other objects; an
// object removed before then is forgotten. The document must outlive finishSectorLoad().
// An object's name that another object of the world already has is made unique (the name shown stays the
// file's), since engine names are made from it; numbers the engine cannot take are refused or clamped
// (SectorValueCheck), each change listed by file and element.

#include "framework/ObjectCreationRecord.h"
#include "framework/XmlRead.h"
#include "world/SectorValueCheck.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class DataLibrary;
class PhysicalObject;
class UnlockManager;
class WorldFactory;

class SectorLoader
{
public:
    SectorLoader(WorldFactory& world, DataLibrary* library, UnlockManager* unlocks)
        : world(world), library(library), unlocks(unlocks)
    {}

    // sourceName names the file in the log of skipped elements.
    bool loadSector(XmlDocumentNode& document, const std::string& sourceName = "sector");
    void readSectorSettings(XmlDocumentNode& document);
    void loadDustClouds(XmlDocumentNode& document);
    void loadEnemySpawners(XmlDocumentNode& document);
    void loadSuns(XmlDocumentNode& document);
    void loadDistantSuns(XmlDocumentNode& document);
    void loadPlanets(XmlDocumentNode& document);
    void loadAsteroidBases(XmlDocumentNode& document);
    void loadStations(XmlDocumentNode& document);
    void loadGates(XmlDocumentNode& document);
    void loadShips(XmlDocumentNode& document);
    void loadAsteroids(XmlDocumentNode& document);
    void loadCargoPods(XmlDocumentNode& document);
    void loadOthers(XmlDocumentNode& document);
    void loadDebris(XmlDocumentNode& document);
    void loadMines(XmlDocumentNode& document);
    void loadAreaOfEffects(XmlDocumentNode& document);
    void applyObjectAttributes(PhysicalObject* object, const ObjectCreationRecord& record);
    void readObjectVelocities(PhysicalObject* object, const XmlNode* element);
    void applySectorEnvironment();
    // The loading bar shows how far the load has come between the object kinds.
    void advanceLoadingBar(float progress);
    // The kept elements are read by their objects, then forgotten.
    void finishSectorLoad();
    // An object that leaves the world before finishSectorLoad() loses its kept element.
    void forget(const PhysicalObject* object);

    // "file: element identifier" of every element skipped for an unknown definition, once each.
    const std::vector<std::string>& getSkipped() const { return skipped; }
    // "file: element \"name\": change" of every value refused or clamped.
    const std::vector<std::string>& getCorrections() const { return checks.getNotices(); }

private:
    template <class Read>
    void loadEach(XmlDocumentNode& document, const char* elementName, Read read);
    // Logs the skip once; always null, for the reader's return.
    std::nullptr_t skip(const XmlNode* element);
    // The element's creation record with its values checked and its name made unique in the world; nothing
    // when the element is refused.
    std::optional<ObjectCreationRecord> readRecord(const XmlNode* element);
    void keep(PhysicalObject* object, XmlNode* element);
    void finishObject(PhysicalObject* object, XmlNode* element);

    WorldFactory& world;
    DataLibrary* library;
    UnlockManager* unlocks;
    std::string source;
    SectorValueCheck checks;
    std::vector<std::pair<PhysicalObject*, XmlNode*>> kept;
    std::set<std::string> skippedKeys;
    std::vector<std::string> skipped;
};
