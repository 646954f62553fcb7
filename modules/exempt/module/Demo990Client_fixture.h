#pragma once
// The demo data folder behind a real host, with the exempt-organization
// module's client open by default: the food bank's 990 (another demo client
// of the module may be chosen before it opens).

#include "host/fedforms/pages/DemoDataClient_fixture.h"

class TNDescriptors;
class T990Return;

class TDemo990Client : public TDemoDataClient {
public:
    explicit TDemo990Client(TControls controls = OwnControls);

    // The loaded module's return object and descriptors (the module is
    // loaded first when it is not).
    T990Return& Return();
    TNDescriptors& Forms();

    // Reads the data file out of the archive again into the data module
    // (with the client closed: what a next session would find).
    void ReadBack();
};
