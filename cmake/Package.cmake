# Turns assets/ into the data package. The builder knows what changed, so it runs on every build.

set(MORROWKEEP_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)

if(EXISTS ${PROJECT_SOURCE_DIR}/tools/package/build.py)
    add_custom_target(data_package ALL
        COMMAND /usr/bin/python3 -B tools/package/build.py
                --source assets --output ${MORROWKEEP_PACKAGE_DIR} --cache ${PROJECT_SOURCE_DIR}/build/asset-cache
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Building the data package")
else()
    add_custom_target(data_package)
endif()
