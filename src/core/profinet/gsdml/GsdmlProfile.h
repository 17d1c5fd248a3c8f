/*
 * Declares the aggregates read by GsdmlProfile.cpp, nesting from TProfileBody down to the access
 * point, module, diagnosis and text list types. Parts read as required children are held by value,
 * and parts read as optional children through std::unique_ptr. Code that walks the application
 * process therefore tests each list pointer for null before use.
 */
#pragma once

#include "core/profinet/gsdml/GsdmlAccessPoints.h"
#include "core/profinet/gsdml/GsdmlDiagnosis.h"
#include "core/profinet/gsdml/GsdmlModuleInfo.h"
#include "core/profinet/gsdml/GsdmlModules.h"
#include "core/profinet/gsdml/GsdmlTexts.h"

#include "core/profinet/gsdml/GsdmlText.h"

#include <QString>
#include <memory>

// The profile header and body: identity, family and the application process with its lists.
namespace lumicor::gsdml {

struct TISO15745Reference {
    TText FISO15745Part;
    TText FISO15745Edition;
    TText FISO15745Technology;
    bool Read_ISO15745Reference(XmlCursor& element, ReadContext& context);
};

struct TProfileHeader {
    TText FProfileIdentification;
    TText FProfileRevision;
    TText FProfileName;
    TText FProfileSource;
    TText FProfileClassID;
    TText FProfileDate;
    TISO15745Reference ISO15745Reference;
    std::vector<TText> IASInterfaceType;
    bool Read_ProfileHeader(XmlCursor& element, ReadContext& context);
};

struct TDeviceIdentity {
    quint16 FVendorID = 0;
    // Starts at 1, the same value the DeviceID field entry carries.
    quint16 FDeviceID = 1;
    TText FInfoText;  // text ID
    TText FVendorName;
    bool Read_DeviceIdentity(XmlCursor& element, ReadContext& context);
};

struct TDeviceFunction {
    TFamily Family;
    bool Read_DeviceFunction(XmlCursor& element, ReadContext& context);
};

struct TApplicationProcess {
    // All eleven lists are stored as pointers, including the two read with requiredToo.
    std::unique_ptr<TDeviceAccessPointList> DeviceAccessPointList;
    std::unique_ptr<TModuleList> ModuleList;
    std::unique_ptr<TSubmoduleList> SubmoduleList;
    std::unique_ptr<TValueList> ValueList;
    std::unique_ptr<TChannelDiagList> ChannelDiagList;
    std::unique_ptr<TChannelProcessAlarmList> ChannelProcessAlarmList;
    std::unique_ptr<TUnitDiagTypeList> UnitDiagTypeList;
    std::unique_ptr<TLogBookEntryList> LogBookEntryList;
    std::unique_ptr<TGraphicsList> GraphicsList;
    std::unique_ptr<TCategoryList> CategoryList;
    std::unique_ptr<TExternalTextList> ExternalTextList;
    bool Read_ApplicationProcess(XmlCursor& element, ReadContext& context);
};

struct TProfileBody {
    // The three parts are held by value, and Read_ProfileBody reads each as a required child.
    TDeviceIdentity DeviceIdentity;
    TDeviceFunction DeviceFunction;
    TApplicationProcess ApplicationProcess;
    bool Read_ProfileBody(XmlCursor& element, ReadContext& context);
};

}  // namespace lumicor::gsdml
