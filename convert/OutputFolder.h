#pragma once

// Makes sure the folder AppPath() + "Output" exists. Throws GlmError
// "Cannot create<folder>" when it cannot be made.
void CreateOutputFolder();
