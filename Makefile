# The two commands of the README: `make run` starts Quillet, `make test` runs the suite.
# Both first install the Debian packages that are missing, then configure and build.

PACKAGES := cmake g++ ninja-build qt6-base-dev fonts-dejavu-core fonts-liberation \
	xvfb xauth xdotool libxcb1-dev desktop-file-utils libgumbo-dev pkg-config \
	qt6-image-formats-plugins

.PHONY: run test bench docs deps build browser-deps

run: build
	./build/src/app/quillet

test: build browser-deps
	ctest --preset default

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	@for b in build-bench/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; "$$b"; done

# The README's picture of the buttons, drawn off screen in the classic system colours.
docs: deps
	cmake --preset default
	cmake --build --preset default --target buttongallery
	./build/tests/controls/buttongallery docs/buttons.png

build: deps
	cmake --preset default
	cmake --build --preset default

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; \
	  elif command -v sudo >/dev/null 2>&1; then sudo="sudo"; \
	  else echo "Please run as root: apt-get install -y$$missing"; exit 1; fi; \
	  $$sudo apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y --no-install-recommends $$missing; \
	fi

# The browser checks open the generated pages in Debian's chromium through the npm packages
# pinned in tests/browser. Chromium is installed on its own: where it cannot be, the checks
# report themselves skipped instead of failing the whole set-up.
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

browser-deps: deps
	@command -v npm >/dev/null 2>&1 || { echo "Installing missing packages: nodejs npm"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends nodejs npm; }
	@command -v chromium >/dev/null 2>&1 || { echo "Installing missing packages: chromium"; \
	  { $(SUDO) apt-get update && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends chromium; } || \
	  echo "WARNING: chromium could not be installed; the browser checks will be skipped."; }
	@[ tests/browser/node_modules/.package-lock.json -nt tests/browser/package-lock.json ] || \
	  (cd tests/browser && npm ci --no-audit --no-fund)
