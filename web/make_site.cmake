# Makes the site from the linked module, the page's templates and the icons (cmake -P, from
# the web build). The module's two files are named by the build's version, a digest of all
# that goes into the site, so that no server's cache and no browser pairs one build's script
# with another's WebAssembly; the service worker keeps the same files under a cache of the same
# version. Given: MODULE_DIRECTORY, SOURCE_DIRECTORY, ICON_DIRECTORY, SITE_DIRECTORY and the
# title lines PRESENTER_LINE, INSTITUTION_LINE and AUTHORS_LINE.
cmake_minimum_required(VERSION 3.25)

set(icons icon.svg icon-192.png)
set(inputs ${MODULE_DIRECTORY}/suite.js ${MODULE_DIRECTORY}/suite.wasm
    ${SOURCE_DIRECTORY}/index.html.in ${SOURCE_DIRECTORY}/service_worker.js.in
    ${SOURCE_DIRECTORY}/manifest.webmanifest)
foreach(icon IN LISTS icons)
  list(APPEND inputs ${ICON_DIRECTORY}/${icon})
endforeach()

set(digests "")
foreach(input IN LISTS inputs)
  file(SHA256 ${input} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 VERSION "${digests}")
string(SUBSTRING ${VERSION} 0 12 VERSION)

file(MAKE_DIRECTORY ${SITE_DIRECTORY})
# An earlier build's module goes; its files would only take room.
file(GLOB earlier ${SITE_DIRECTORY}/suite*.js ${SITE_DIRECTORY}/suite*.wasm)
if(earlier)
  file(REMOVE ${earlier})
endif()
set(module suite-${VERSION})
file(COPY_FILE ${MODULE_DIRECTORY}/suite.js ${SITE_DIRECTORY}/${module}.js)
file(COPY_FILE ${MODULE_DIRECTORY}/suite.wasm ${SITE_DIRECTORY}/${module}.wasm)
file(COPY_FILE ${SOURCE_DIRECTORY}/manifest.webmanifest ${SITE_DIRECTORY}/manifest.webmanifest)
foreach(icon IN LISTS icons)
  file(COPY_FILE ${ICON_DIRECTORY}/${icon} ${SITE_DIRECTORY}/${icon})
endforeach()

set(MODULE_SCRIPT ${module}.js)
set(SERVICE_WORKER service-worker.js)
set(SITE_HEAD [[<link rel="icon" href="icon.svg" type="image/svg+xml">
<link rel="apple-touch-icon" href="icon-192.png">
<link rel="manifest" href="manifest.webmanifest">]])
set(site_files index.html ${module}.js ${module}.wasm manifest.webmanifest ${icons})
list(TRANSFORM site_files PREPEND "\"")
list(TRANSFORM site_files APPEND "\"")
list(JOIN site_files ", " SITE_FILES)
configure_file(${SOURCE_DIRECTORY}/index.html.in ${SITE_DIRECTORY}/index.html @ONLY)

# The deployment's title lines, as the build has them: a deployment edits this file rather than
# building again, and a page always finds one (a missing file would be an error on every
# visit's console).
set(settings "")
foreach(key IN ITEMS presenter institution authors)
  string(TOUPPER ${key} name)
  set(line "${${name}_LINE}")
  string(REPLACE "\\" "\\\\" line "${line}")
  string(REPLACE "\"" "\\\"" line "${line}")
  list(APPEND settings "  \"${key}\": \"${line}\"")
endforeach()
list(JOIN settings ",\n" settings)
file(WRITE ${SITE_DIRECTORY}/settings.json "{\n${settings}\n}\n")
configure_file(${SOURCE_DIRECTORY}/service_worker.js.in ${SITE_DIRECTORY}/${SERVICE_WORKER} @ONLY)
