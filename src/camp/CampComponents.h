// The camp's components by their scene names.
#pragma once

void RegisterCampComponents();
