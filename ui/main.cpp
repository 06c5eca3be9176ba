// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/app.h"

int main(int argc, char** argv)
{
    return tempovane::runApplication(argc, argv);
}
