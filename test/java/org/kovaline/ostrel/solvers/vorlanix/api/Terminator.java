package org.kovaline.ostrel.solvers.vorlanix.api;

/**
 * The proxy of a native terminator: a subclass that overrides terminate() is
 * polled by the solvers it is configured in. Created owned by Java, so the
 * native side holds this object weakly until swigReleaseOwnership().
 */
public class Terminator {
  private long cPtr;
  private boolean cMemOwn;
  /** How often the native side told this proxy to forget its handle. */
  public int disconnects;

  public Terminator() {
    cPtr = VorlanixNativeJNI.new_Terminator();
    cMemOwn = true;
    VorlanixNativeJNI.Terminator_director_connect(this, cPtr, true, true);
  }

  public final long handle() {
    return cPtr;
  }

  /** Without an override: the native base, which has no answer. */
  public boolean terminate() {
    return VorlanixNativeJNI.Terminator_terminate(cPtr, this);
  }

  /** The native object then keeps this proxy alive until it is deleted. */
  public final void swigReleaseOwnership() {
    cMemOwn = false;
    VorlanixNativeJNI.Terminator_change_ownership(this, cPtr, false);
  }

  public final void swigTakeOwnership() {
    cMemOwn = true;
    VorlanixNativeJNI.Terminator_change_ownership(this, cPtr, true);
  }

  public final void delete() {
    long p = cPtr;
    if (p != 0 && cMemOwn) {
      cMemOwn = false;
      VorlanixNativeJNI.delete_Terminator(p);
    }
    cPtr = 0;
  }

  /** Called by the native destructor: forget the handle, delete nothing. */
  public void swigDirectorDisconnect() {
    disconnects++;
    cPtr = 0;
    cMemOwn = false;
  }
}
