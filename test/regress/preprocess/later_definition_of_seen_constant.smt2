; A definition between two constants in a later check replaces the one
; the earlier checks do not hold (or hold since later), so that the product
; they encoded stays the product the new assertions use, and the check needs
; no proof that two multipliers agree. The time limit makes a slow check
; fail.
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
; OPTIONS: time-limit-per=5000
(set-logic QF_BV)
(push 1)
(declare-fun x_8ey () (_ BitVec 8))
(declare-fun y_8ey () (_ BitVec 8))
(declare-fun d_8ey () (_ BitVec 8))
(declare-fun v_8ey () (_ BitVec 8))
(declare-fun e_8ey () (_ BitVec 8))
(assert (= d_8ey (bvmul x_8ey y_8ey)))
(assert (not (bvslt v_8ey d_8ey)))
(check-sat)
(assert (= e_8ey y_8ey))
(assert (bvsgt d_8ey v_8ey))
(check-sat)
(pop 1)
(push 1)
(declare-fun x_16ex () (_ BitVec 16))
(declare-fun y_16ex () (_ BitVec 16))
(declare-fun d_16ex () (_ BitVec 16))
(declare-fun v_16ex () (_ BitVec 16))
(declare-fun e_16ex () (_ BitVec 16))
(assert (= d_16ex (bvmul x_16ex y_16ex)))
(assert (not (bvslt v_16ex d_16ex)))
(check-sat)
(assert (= e_16ex x_16ex))
(assert (bvsgt d_16ex v_16ex))
(check-sat)
(pop 1)
(push 1)
(declare-fun x_32yeo () (_ BitVec 32))
(declare-fun y_32yeo () (_ BitVec 32))
(declare-fun d_32yeo () (_ BitVec 32))
(declare-fun v_32yeo () (_ BitVec 32))
(declare-fun e_32yeo () (_ BitVec 32))
(assert (= d_32yeo (bvmul x_32yeo y_32yeo)))
(assert (not (bvslt v_32yeo d_32yeo)))
(check-sat)
(assert (bvule e_32yeo v_32yeo))
(check-sat)
(assert (= y_32yeo e_32yeo))
(assert (bvsgt d_32yeo v_32yeo))
(check-sat)
(pop 1)
(push 1)
(declare-fun x_64ey () (_ BitVec 64))
(declare-fun y_64ey () (_ BitVec 64))
(declare-fun d_64ey () (_ BitVec 64))
(declare-fun v_64ey () (_ BitVec 64))
(declare-fun e_64ey () (_ BitVec 64))
(assert (= d_64ey (bvmul x_64ey y_64ey)))
(assert (not (bvslt v_64ey d_64ey)))
(check-sat)
(assert (= e_64ey y_64ey))
(assert (bvsgt d_64ey v_64ey))
(check-sat)
(pop 1)
(declare-fun x_16ey () (_ BitVec 16))
(declare-fun y_16ey () (_ BitVec 16))
(declare-fun d_16ey () (_ BitVec 16))
(declare-fun v_16ey () (_ BitVec 16))
(declare-fun e_16ey () (_ BitVec 16))
(assert (= d_16ey (bvmul x_16ey y_16ey)))
(assert (not (bvslt v_16ey d_16ey)))
(check-sat)
(assert (= e_16ey y_16ey))
(assert (bvsgt d_16ey v_16ey))
(check-sat)
